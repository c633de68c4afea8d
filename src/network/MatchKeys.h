#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorbel::matchKeys {

// The join code the host shows its guest: ten letters and digits that cannot be taken for one
// another, from the system's secure random source.
std::string newJoinCode();
// The code as a player may type it: lower case and spaces forgiven.
std::string typedJoinCode(std::string_view typed);
// Sixteen bytes from the secure random source, as hex: each side adds its own to every connection.
std::string newNonce();

// What proves each side knows the code, and the key every message after the welcome is
// authenticated with: HMAC-SHA256 keyed by the code over both sides' nonces, as hex.
std::string joinProof(
    std::string_view code, std::string_view hostNonce, std::string_view guestNonce);
std::string welcomeProof(
    std::string_view code, std::string_view hostNonce, std::string_view guestNonce);
std::string sessionKey(
    std::string_view code, std::string_view hostNonce, std::string_view guestNonce);
// A message's authentication: HMAC-SHA256 keyed by the session key over who sent it, its number
// and the message.
std::string frameAuthentication(
    std::string_view key, char sender, std::uint64_t number, std::string_view message);
// Whether two proofs are the same, in a time that does not tell how much of them was.
bool sameProof(std::string_view a, std::string_view b);

} // namespace zorbel::matchKeys
