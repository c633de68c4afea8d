#pragma once

namespace zorbel {

// What a screen reader finds in the game's own widgets: a picture that takes clicks as a push
// button with its press action, a tick box turned over as a click turns it, and a print surface
// as the text it prints. Installed once, by the
// first such widget built.
void installWidgetAccessibility();

} // namespace zorbel
