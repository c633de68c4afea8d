#include "game/FilledNewGame.h"

#include "game/NewGameForm.h"
#include "game/NewGameMemory.h"

namespace zorbel {

FilledNewGame fillNewGame(Game& game, const NewGameEntries& entries)
{
    NewGameMemory memory;
    NewGameForm form(game.saveFolder(), memory, game.match().state().secondsPerTurn);
    form.open(std::nullopt);
    form.activate();
    form.click(entries.players == 1 ? NewGameBox::play1 : NewGameBox::play2);
    form.typeName(1, entries.name1);
    form.typeName(2, entries.name2);
    form.typeMinutes(
        std::to_string(entries.minutes) + (entries.minutes == 1 ? " minute" : " minutes"));
    form.click(entries.timerOn ? NewGameBox::timeon : NewGameBox::timeoff);
    return { form.startChoices(), form.secondsPerTurn() };
}

} // namespace zorbel
