/*
 * Keeps one percentage for the whole program, 100 until another is set.
 */
#include "ui/widgets/ShownSize.h"

namespace zorbel {

namespace {
int shownPercent = 100;
} // namespace

int shownSize()
{
    return shownPercent;
}

void setShownSize(int percent)
{
    shownPercent = percent;
}

} // namespace zorbel
