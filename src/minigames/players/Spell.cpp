/*
 * Runs one power-up spell, which can be started in two ways. A touch on its button takes one from
 * the user's stock and dispatches TRIGGERED, which the owning player answers with a cast; a touch
 * while it is in use puts it back, and with an empty stock it opens a purchase popup. Mana arrives
 * through charge(), which fills the meters and lets an enabled owner cast what is queued and
 * ready. Lock and unlock events on the shared bus keep the buttons of the different spells in
 * step.
 */
#include "minigames/players/Spell.h"

#include "minigames/BattleRules.h"
#include "minigames/MinigameManager.h"
#include "minigames/common/abilities/AbilitiesController.h"
#include "minigames/common/effects/EffectsController.h"
#include "minigames/consts/AbilityNames.h"
#include "minigames/events/GameplayEvent.h"
#include "minigames/match3/events/TutorialEvent.h"
#include "minigames/players/IPlayerView.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "minigames/ui/SpellView.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Number.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"
#include "socialTemplate/resources/behaviors/SkillBehavior.h"
#include "zun/config/FontNames.h"
#include "zun/config/GlobalConfig.h"
#include "zun/config/PopupNames.h"
#include "zun/data/UserModel.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"
#include "zun/event/PopupEvents.h"
#include "zun/manager/GlobalAssetManager.h"
#include "zun/manager/popup/PopupFactory.h"

#include <algorithm>

using namespace platform;
using namespace zun;

namespace minigames {
namespace {

constexpr double STOCK_FONT_SIZE = 32;

GameEventDispatcher& bus() {
    return GameEventDispatcher::instance();
}

} // namespace

void Spell::initView(const SpritePtr& slot) {
    _spellGraphics = slot;
    slot->setVisible(true);

    // The stock and its badge lie over a corner of the button.
    const auto holder = slot->child<Sprite>("powerupButton");
    for (const DisplayObjectPtr& part : slot->children())
        part->setTouchable(part == holder);

    _spellButton = holder->add<Button>();
    _spellButton->setName(typeId());
    _spellButton->setIcon(create<Image>(GlobalAssetManager::instance().getTexture(graphId())));
    _spellButton->addListener(Button::TRIGGERED, this, &Spell::triggerSpell);

    _numTextField = slot->child<TextField>("numTextField");
    _numTextField->setFontName(FontNames::GAMEPLAY_FONT);
    _numTextField->setFontSize(STOCK_FONT_SIZE);
    _numTextField->setText(std::to_string(stock()));

    // Registered last, because both handlers use the button and the graphics without testing them
    // for null.
    bus().addListener(EventList::POWERUP_LOCK, this, &Spell::onLockPowerupHandler);
    bus().addListener(EventList::POWERUP_UNLOCK, this, &Spell::onUnlockPowerupHandler);
}

// Null until initView() has run and again after clean(), so callers have to test it.
DisplayObjectPtr Spell::spellButton() const {
    return _spellButton;
}

void Spell::clean() {
    // The bus is left before the button and graphics are dropped, as a late lock event would
    // otherwise reach null pointers.
    bus().removeListeners(this);
    leaveOffer();
    removeAllListeners();
    // The three view members are set together, so one test covers them all. A spell without a
    // view, or a second call, skips this part.
    if (std::exchange(_spellGraphics, nullptr)) {
        std::exchange(_spellButton, nullptr)->removeFromParent(true);
        std::exchange(_numTextField, nullptr)->removeFromParent(true);
    }
    std::ranges::for_each(abilities(), &IAbility::clean);
    _view = nullptr;
}

void Spell::triggerSpell() {
    UserModel& user = GlobalConfig::userModel();
    user.setUsePowerUp(user.usePowerUp() + 1);

    // Tested before the busy board, so a power-up in use can be put back even while actions are in
    // progress.
    if (_powerupInUse)
        putBack();
    else if (_owner.minigame().anyActionsInProgress())
        return;
    else if (stock() > 0)
        takeFromStock();
    else
        offerStock(Value::map({{"skillId", typeId()}, {"graphId", graphId()}}));
}

int Spell::stock() const {
    return GlobalConfig::userModel().getPowerupAmountById(typeId());
}

void Spell::setStock(int amount) {
    GlobalConfig::userModel().setPowerupAmountById(typeId(), amount);
    // The label shows what the user model holds after the change, not the amount that was passed
    // in.
    if (_numTextField)
        _numTextField->setText(std::to_string(stock()));
}

// The flag and the stock change before TRIGGERED goes out, so its listeners see the power-up as
// taken. The lock event carries this spell's typeId, by which its own button stays touchable and a
// second touch can put the power-up back.
void Spell::takeFromStock() {
    _powerupInUse = true;
    setStock(stock() - 1);
    dispatch(TRIGGERED);
    bus().dispatch(EventList::SAVE);
    bus().dispatch(EventList::POWERUP_LOCK, typeId());
}

void Spell::putBack() {
    _powerupInUse = false;
    setStock(stock() + 1);
    bus().dispatch(EventList::SAVE);
    bus().dispatch(EventList::POWERUP_UNLOCK, typeId());
}

void Spell::onLockPowerupHandler(const Value& skillId) {
    // The spell that sent the lock skips it; the others turn grey and take no touches.
    if (skillId == Value(typeId()))
        return;
    _spellButton->setTouchable(false);
    _spellGraphics->setFilter(ColorMatrixFilter::greyscale());
}

// Takes no skill id, unlike the lock handler: an unlock ends the use of whichever power-up was
// taken and frees each listening spell, the sender included.
void Spell::onUnlockPowerupHandler() {
    _powerupInUse = false;
    _spellButton->setTouchable(true);
    _spellGraphics->setFilter(nullptr);
}

void Spell::offerStock(const Value& popupData) {
    const auto popup = PopupFactory::instance().openPopup(PopupNames::BUY_POWER_UP_POPUP, popupData);
    popup->addListener(PopupEvents::POPUP_HIDDEN, this, &Spell::onBuyPowerUpPopupHiddenHandler);
    popup->addListener(PopupEvents::GO_BUY_COINS, this, &Spell::onGoBuyCoinsHandler);
    // Held weakly, so the spell does not keep a closed popup alive.
    _offer = popup;
}

void Spell::leaveOffer() {
    // The member is emptied in the same step, so a second call finds nothing to leave.
    if (const auto popup = std::exchange(_offer, {}).lock())
        popup->removeListeners(this);
}

void Spell::onBuyPowerUpPopupHiddenHandler(const Value& outcome) {
    leaveOffer();
    if (PopupEvents::exitOf(outcome) != PopupEvents::OK)
        return;
    // Reached only on OK. The stock is set to the maximum and not raised by it, whatever was left.
    setStock(GlobalConfig::MAX_POWERUP_AMOUNT);
    bus().dispatch(EventList::SAVE);
}

void Spell::onGoBuyCoinsHandler() {
    leaveOffer();
    // The offer is made again when this event arrives, after the user has gone off to buy coins.
    bus().addListener(EventList::SHOW_NO_MOVES_POPUP, this, &Spell::onShowBuyPowerUpPopupHandler);
}

void Spell::onShowBuyPowerUpPopupHandler() {
    // Removes the listener for this one event, so the offer returns once per trip and the lock and
    // unlock listeners stay.
    bus().removeListeners(EventList::SHOW_NO_MOVES_POPUP, this);
    offerStock(Value::map({{"graphId", graphId()}}));
}

const std::string& Spell::abilityUseType() const {
    return _skill->resourceDescription().skillBehavior()->useType;
}

// Each entry lists the abilities that rule this one out while they are useful. With dependencies
// {{}, {0}}, ability 1 is allowed only if ability 0 is not useful. Indexes outside the ability
// list rule nothing out, and abilities beyond the end of the table are allowed.
std::vector<bool> Spell::buildDependecyTable() const {
    const auto& dependencies = _skill->resourceDescription().skillBehavior()->outcomeDependency;
    const auto namesUsefulAbility = [this](int index) {
        return index >= 0 && index < std::ssize(abilities()) && abilities()[index]->isUseful();
    };
    std::vector<bool> allowed;
    for (std::size_t index = 0; index < abilities().size(); ++index)
        allowed.push_back(index >= dependencies.size() ||
                          std::ranges::none_of(dependencies[index], namesUsefulAbility));
    return allowed;
}

bool Spell::isUseful() const {
    return std::ranges::any_of(abilities(), &IAbility::isUseful);
}

// Counts only abilities that the table allows, so a limit on one that will not start does not lock
// the spell.
bool Spell::hasLimits() const {
    const std::vector<bool> allowed = buildDependecyTable();
    for (std::size_t index = 0; index < allowed.size(); ++index)
        if (allowed[index] && !abilities()[index]->limitType().empty())
            return true;
    return false;
}

// Without meters only the cooldown decides, as all_of is true for an empty list.
bool Spell::isReady() const {
    return BattleRules::instance().MODE_SPELL_READY ||
           (_cooldownCurrent >= _cooldownTarget && std::ranges::all_of(_mana, &ManaLevel::isReady));
}

// A full meter still collects, but a locked spell does not. needsManaType() is the reverse: it
// ignores the lock and leaves out full meters.
bool Spell::collectsManaType(std::string_view manaType) const {
    return !_lock && std::ranges::any_of(_mana, [&](const ManaLevel& meter) { return meter.isTtype(manaType); });
}

bool Spell::needsManaType(std::string_view manaType) const {
    return std::ranges::any_of(_mana,
                               [&](const ManaLevel& meter) { return meter.isTtype(manaType) && !meter.isReady(); });
}

void Spell::charge(std::string_view manaType, double value, bool remote) {
    MinigameManager& minigame = _owner.minigame();
    const bool online = minigame.playerManager().isMultiplayer();
    // Online, an opponent's spell accepts only charges marked as remote, so what this side works
    // out for it is dropped. A locked spell loses the mana altogether.
    if (_lock || (online && !_owner.userControlled && !remote))
        return;
    if (online && _owner.userControlled)
        reportCharge(manaType, value);

    for (ManaLevel& meter : _mana)
        if (meter.isTtype(manaType))
            meter.chargeBy(value);
    // Without a view showMana() is false, so no ready effect is shown though the meters have been
    // charged.
    if (showMana()) {
        minigame.effectsController().addSpellReadyNowEffect(chargePoint);
        minigame.sendTutorialEvent(TutorialEvent::SPELL_READY);
    }
    if (_owner.enabled())
        _owner.checkSpellsAndCastIfNeeded();
}

void Spell::reportCharge(std::string_view manaType, double value) const {
    _owner.minigame().dispatch(
        GameplayEvent::CHARGE_SPELL,
        Value::map({{"type", typeId()}, {"manaType", manaType}, {"manaValue", value}, {"owner", _owner.login}}));
}

// Tops meters up and never lowers them. With a target of 120, a charge of 30 and a ratio of 0.5 it
// adds 60 - 30 = 30; a meter already at 60 or more is left as it is. No cast follows from here.
void Spell::forceCharge(double ratio) {
    for (ManaLevel& meter : _mana)
        if (meter.ratio() < ratio)
            meter.chargeBy(meter.targetValue() * ratio - meter.currentValue());
    showMana();
}

void Spell::markAsUsed() {
    // A spell cast from stock before its meters are full stops here: it keeps its mana and is not
    // locked.
    if (!isReady())
        return;
    if (hasLimits()) {
        _lock = true;
        if (_view)
            _view->lockView();
    }
    IPlayerView* casterView = _owner.minigame().playerManager().currentPlayer()->view();
    if (casterView && abilityUseType() == UseTypeNames::DEFENSIVE)
        casterView->showDefensiveIcon(AbilitiesController::hasDefenseEffect(abilities()));
    for (ManaLevel& meter : _mana)
        meter.drain();
    showMana();
}

void Spell::unlock() {
    if (_view)
        _view->unlockView();
    _lock = false;
}

bool Spell::showMana() {
    return _view && _view->updateMana(_mana);
}

void Spell::queueCast() {
    _castingQueued = toInt(FrameLoop::instance().elapsedMilliseconds());
}

bool Spell::castingQueued() const {
    // The queue time doubles as the flag, with 0 for not queued. A RAGE spell counts as queued at
    // all times, so the owner casts it once it is ready and the board allows, with no call to
    // queueCast().
    return _castingQueued != 0 || abilityUseType() == UseTypeNames::RAGE;
}

} // namespace minigames
