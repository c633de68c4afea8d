#include "network/MatchKeys.h"

#include <QByteArray>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace zorbel::matchKeys {

namespace {
constexpr std::string_view codeLetters = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
constexpr int codeLength = 10;
constexpr int nonceBytes = 16;

QByteArray bytes(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string hmac(std::string_view key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, bytes(key), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

QByteArray nonces(std::string_view purpose, std::string_view hostNonce, std::string_view guestNonce)
{
    return bytes(purpose) + '|' + bytes(hostNonce) + '|' + bytes(guestNonce);
}
} // namespace

std::string newJoinCode()
{
    std::string code;
    for (int i = 0; i < codeLength; ++i)
        code += codeLetters[QRandomGenerator::system()->bounded(
            static_cast<int>(codeLetters.size()))];
    return code;
}

std::string typedJoinCode(std::string_view typed)
{
    std::string code;
    for (const char ch : typed) {
        if (ch != ' ' && ch != '-')
            code += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
    }
    return code;
}

std::string newNonce()
{
    QByteArray nonce(nonceBytes, '\0');
    QRandomGenerator::system()->fillRange(
        reinterpret_cast<quint32*>(nonce.data()), nonceBytes / sizeof(quint32));
    return nonce.toHex().toStdString();
}

std::string joinProof(
    std::string_view code, std::string_view hostNonce, std::string_view guestNonce)
{
    return hmac(code, nonces("join", hostNonce, guestNonce));
}

std::string welcomeProof(
    std::string_view code, std::string_view hostNonce, std::string_view guestNonce)
{
    return hmac(code, nonces("welcome", hostNonce, guestNonce));
}

std::string sessionKey(
    std::string_view code, std::string_view hostNonce, std::string_view guestNonce)
{
    return hmac(code, nonces("session key", hostNonce, guestNonce));
}

std::string frameAuthentication(
    std::string_view key, char sender, std::uint64_t number, std::string_view message)
{
    return hmac(
        key, QByteArray(1, sender) + ' ' + QByteArray::number(number) + ' ' + bytes(message));
}

bool sameProof(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace zorbel::matchKeys
