// Every conversation of the game: one row per dialog number, a line to read or a question with
// its answers, and what the number does to the game (quests, rewards, hiring, fights).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "combat/CombatEngine.h"
#include "model/PartyClass.h"
#include "model/QuestClass.h"
#include "model/SaveDataClass.h"
#include "model/UsefulFunctions.h"
#include "overworld/MapEngine.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "windows/Dialog_Window.h"
#include "windows/WindowWidgets.h"

namespace {

// A line row adds its text to Dialog; a choice row fills the question box and the option buttons
// instead.
enum class Screen { line, choice };

// What a number does besides showing its text. An effect that fails gives the line to show instead.
enum class Effect { none, meat_quest, pay_reward, hire, tab_quest, bounty_quest, new_outlaw, fight };

// LoadDialog copies next into choices for the button that shows text. A null text marks an unused
// slot. Answers are shown as written, so the {names} of a row's text would not be filled in here.
struct Answer {
    const char* text;
    int next;
};

// Texts may name {leader} (the player's leader), {cost} (the hire price), {outlaw}, {crime} and
// {hired} (the first member of the party just placed for a quest).
struct DialogRow {
    int number;
    Screen screen;
    const char* text;
    std::array<Answer, 3> answers;
    Effect effect;
};

constexpr Answer NONE{nullptr, 0};

// The numbers link rows into conversations: the first answer of 100 names 101, whose first answer
// names 102, which gives the quest. Keep each number unique, since LoadDialog reads the whole
// table and the last match wins. Effects that can return a replacement line belong on line rows,
// because a choice row ignores it.
constexpr DialogRow DIALOG_TABLE[] = {
    // The cook: the meat quest.
    {100, Screen::choice, "Hi {leader} what can i help you with?",
     {{{"I'm looking for work.", 101}, {"I'm looking for information.", 104}, {"Never mind.", 105}}}, Effect::none},
    {101, Screen::choice, "I want to make a wild stew, can you hunt me some meat?",
     {{{"Okay i'll take the job.", 102}, {"No thanks.", 103}, NONE}}, Effect::none},
    {102, Screen::line, "Great, i'll be here when you finish.", {}, Effect::meat_quest},
    {103, Screen::line, "Ah, too bad.", {}, Effect::none},
    {104, Screen::line, "I don't know anything.", {}, Effect::none},
    {105, Screen::line, "Ok see ya.", {}, Effect::none},
    {106, Screen::line, "You brought the meat, here's a reward!", {}, Effect::pay_reward},
    {107, Screen::line, "Don't have the meat yet? well get going.", {}, Effect::none},
    // A unit for hire.
    {200, Screen::choice, "Hey there {leader}.", {{{"I'd like to hire you.", 201}, {"Never mind.", 203}, NONE}},
     Effect::none},
    {201, Screen::choice, "Great, I charge {cost} up front.",
     {{{"Sure, here's the money.", 202}, {"No thanks.", 203}, NONE}}, Effect::none},
    {202, Screen::line, "Alright, let's get going.", {}, Effect::hire},
    {203, Screen::line, "We'll see you around then.", {}, Effect::none},
    // The barkeeper: the unpaid tab.
    {300, Screen::choice, "Hi {leader} what can I get ya?",
     {{{"I'm looking for work.", 301}, {"I'm looking for information.", 304}, {"Never mind.", 305}}}, Effect::none},
    {301, Screen::choice,
     "There's a patron that hasn't paid his tab in a while. I'd like you to remind him to pay up.",
     {{{"Okay i'll take the job.", 302}, {"No thanks.", 303}, NONE}}, Effect::none},
    {302, Screen::line, "{hired} is his name. Remind him to pay up and come back when you're done.", {},
     Effect::tab_quest},
    {303, Screen::line, "Ah, too bad.", {}, Effect::none},
    {304, Screen::line, "I don't know anything.", {}, Effect::none},
    {305, Screen::line, "Ok see ya.", {}, Effect::none},
    {306, Screen::line, "Good job, here's your reward!", {}, Effect::pay_reward},
    {307, Screen::line, "You haven't finished your job yet, come back when it's done.", {}, Effect::none},
    // The patron.
    {310, Screen::line, "Hey, what do you want? You can't make me pay!", {}, Effect::fight},
    // The sheriff: the outlaw's bounty.
    {400, Screen::choice, "Howdy {leader} how can I help you?",
     {{{"I'm looking for work.", 401}, {"I'm here to bail out someone.", 404}, {"Never mind.", 405}}}, Effect::none},
    {401, Screen::choice,
     "{outlaw} is {crime} again... For 15 gold, go arrest {outlaw} and bring them back here.",
     {{{"Okay i'll take the job.", 402}, {"No thanks.", 403}, NONE}}, Effect::new_outlaw},
    {402, Screen::line, "{hired} was last seen outside the town. Good luck.", {}, Effect::bounty_quest},
    {403, Screen::line, "Ah, too bad.", {}, Effect::none},
    {404, Screen::line, "Feature not implemented yet.", {}, Effect::none},
    {405, Screen::line, "Ok bye.", {}, Effect::none},
    {406, Screen::line, "Great job, here's your reward!", {}, Effect::pay_reward},
    {407, Screen::line, "You haven't finished your job yet, come back when it's done.", {}, Effect::none},
    // The outlaw.
    {410, Screen::line, "You're going to arrest me? I don't think so!", {}, Effect::fight},
};

// The two quests that place a party to defeat on another map.
struct PlacedQuest {
    int map;
    PartyAlignment alignment;
    int membermin, membermax;
    // The row spoken by the placed party itself; 310 and 410 both start a fight.
    int partydialog;
    // Rows for the quest giver: the first pays the reward, the second says that the job is still
    // open.
    int complete_dialog, not_done_dialog;
    bool named_after_outlaw;
};

// A single friendly patron; Fight turns him into an enemy when row 310 runs.
constexpr PlacedQuest TAB_QUEST{1, PartyAlignment::friend_, 1, 1, 310, 306, 307, false};
// A group of two to five, hostile from the start, whose leader takes the outlaw's name.
constexpr PlacedQuest BOUNTY_QUEST{4, PartyAlignment::enemy, 2, 5, 410, 406, 407, true};

constexpr int QUEST_PARTY_TEMPLATE = 1;
constexpr float QUEST_PARTY_DISTANCE = 5.0f;
constexpr int MAX_PARTY = 3;
constexpr int SOUND_JOIN = 29;
constexpr int SOUND_CHEST = 36;

SaveDataClass& Save() { return *GameEngine::Ptr_MapEngine->SaveData; }
PartyClass& Player() { return *Save().PlayerParty; }

std::shared_ptr<UnitClass> FirstMember(const PartyClass* p) {
    return p != nullptr && !p->members.empty() ? p->members.front() : nullptr;
}

// Gives null for a number outside 0 to MAX_MAPS - 1, so callers must test the result before using
// it.
MapClass* MapNumber(int n) {
    if (n < 0 || n >= MapClass::MAX_MAPS) return nullptr;
    return &Save().Maps[static_cast<std::size_t>(n)];
}

// Builds a quest with its reward filled in; the caller adds the goal, either items or parties, and
// hands it to the party that gives the job.
std::shared_ptr<QuestClass> NewQuest(QuestClass::Type type, int complete, int notdone, int gold, int experience) {
    auto q = std::make_shared<QuestClass>();
    q->type = type;
    q->complete_dialog = complete;
    q->not_done_dialog = notdone;
    q->reward->Treasure->Put_Gold(gold);
    q->reward->experience = experience;
    return q;
}

// Replaces each occurrence, as row 401 names {outlaw} twice. The search resumes behind the
// inserted value, so a value that contains its own key cannot loop forever.
void Replace(std::string& s, std::string_view key, const std::string& value) {
    for (std::size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + value.size())) {
        s.replace(at, key.size(), value);
    }
}

// The effects live in one class of helpers so that the table stays a plain list.
class DialogEffects {
public:
    explicit DialogEffects(Dialog_Window& box) : box_(box) {}

    // Runs the effect; a returned line replaces the row's text.
    std::optional<std::string> Run(Effect e) {
        // Only hiring and placing a party can return a line; the other effects leave the row's
        // text in use.
        switch (e) {
            case Effect::meat_quest: GiveMeatQuest(); break;
            case Effect::pay_reward: PayReward(); break;
            case Effect::hire: return Hire();
            case Effect::tab_quest: return PlaceQuestParty(TAB_QUEST);
            case Effect::bounty_quest: return PlaceQuestParty(BOUNTY_QUEST);
            case Effect::new_outlaw: GameEngine::Ptr_MapEngine->criminal.Spawn(); break;
            case Effect::fight: Fight(); break;
            case Effect::none: break;
        }
        return std::nullopt;
    }

    // Must run after Run on the same object: {hired} comes from the party just placed, and
    // {outlaw} and {crime} from the criminal that row 401 has just spawned. A missing leader gives
    // an empty name, and a missing unit a cost of 0.
    std::string Fill(std::string text) const {
        const auto leader = FirstMember(&Player());
        const auto spoken = FirstMember(box_.Ptr_Party.get());
        const CriminalClass& outlaw = GameEngine::Ptr_MapEngine->criminal;
        Replace(text, "{leader}", leader ? leader->name : std::string());
        Replace(text, "{cost}", std::to_string(spoken ? spoken->GetCostToHire() : 0));
        Replace(text, "{outlaw}", outlaw.name);
        Replace(text, "{crime}", outlaw.crime);
        Replace(text, "{hired}", hired_);
        return text;
    }

private:
    void GiveMeatQuest() {
        if (!box_.Ptr_Party) return;
        // Rows 106 and 107 are the cook's answers for a finished and an unfinished hunt; the
        // reward is 10 gold and 50 experience.
        auto q = NewQuest(QuestClass::Type::giveitems, 106, 107, 10, 50);
        q->items.push_back(std::make_shared<QuestClass::ItemID>(ItemClass::Types::Meat, 1001));
        box_.Ptr_Party->Ptr_Quest = std::move(q);
    }

    void PayReward() {
        // With no quest on the party nothing is paid, so showing the row again after the quest is
        // cleared gives no second reward.
        if (!box_.Ptr_Party || !box_.Ptr_Party->Ptr_Quest) return;
        // This copy of the pointer keeps the quest alive to the end of the method, although the
        // party drops it in the last step.
        const std::shared_ptr<QuestClass> quest = box_.Ptr_Party->Ptr_Quest;
        quest->HasItemsForQuest(Player(), true);
        for (const auto& m : Player().members) {
            // The experience is not shared out: with a reward of 50, each member is given 50.
            if (m) m->GiveExperience(quest->reward->experience, false);
        }
        // The chest holds the reward's own stack, so it pays after the quest is gone.
        box_.Open(Dialog_Window::Type::treasure, 1, nullptr, quest->reward->Treasure, 0, SOUND_CHEST, 0);
        box_.Ptr_Party->Ptr_Quest = nullptr;
    }

    std::optional<std::string> Hire() {
        PartyClass& player = Player();
        // Both refusals come before gold or members change, and their text replaces the row's
        // friendly line.
        if (static_cast<int>(player.members.size()) >= MAX_PARTY) return "Your party is already full.";
        const auto unit = FirstMember(box_.Ptr_Party.get());
        CurrencyClass& gold = Save().Gold;
        if (!unit || gold.Count() <= unit->GetCostToHire()) return "Not enough gold.";
        gold.Give(-unit->GetCostToHire(), 0);
        // The unit joins the player before its old party is emptied; the local pointer keeps it
        // valid throughout, and both parties never need to own it for long.
        player.members.push_back(unit);
        windows::PlaySound(SOUND_JOIN);
        box_.Ptr_Party->members.clear();
        // Runs once the hired party has no members left, so that the map's check meets it empty.
        if (MapClass* map = MapNumber(Save().currentmap)) map->CheckForMapForDeadParties();
        player.UpdateLeaderGraphic();
        return std::nullopt;
    }

    // Creates the party to be defeated, puts it on its map and gives the matching quest to the
    // party being spoken to. The order matters: the party needs its id before the quest can refer
    // to it, and its final name before hired_ is read.
    std::optional<std::string> PlaceQuestParty(const PlacedQuest& how) {
        MapClass* map = MapNumber(how.map);
        const MapClass::InfoLayerClass spot =
            map ? map->GetRandomInfoOfType(MapClass::InfoLayerClass::InfoType::spawnnpc) : MapClass::InfoLayerClass{};
        // Checked before anything is created, so a failed search leaves neither a stray party nor
        // a quest behind.
        if (!box_.Ptr_Party || spot.type != MapClass::InfoLayerClass::InfoType::spawnnpc) {
            return "Error, no place to spawn NPC.";
        }
        auto party = std::make_shared<PartyClass>();
        party->Create(map->GetUnusedUniqueID(), PartyClass::PartyType::npc, QUEST_PARTY_TEMPLATE,
                      PartyAIClass::AIType::wander, QUEST_PARTY_DISTANCE, how.alignment, how.membermin, how.membermax,
                      1, 1, 1, 5, 2);
        const auto leader = FirstMember(party.get());
        // Renamed before hired_ is taken below, so row 402 speaks of the same outlaw as row 401
        // did.
        if (leader && how.named_after_outlaw) leader->name = GameEngine::Ptr_MapEngine->criminal.name;
        // Half a tile is added across only: a spot at 7, 3 gives the position 7.5, 3.
        party->SetMapPos(DVec2(spot.tile_locx + 0.5, spot.tile_locy), false);
        party->Dialog = how.partydialog;
        map->AddPartyToMap(party);
        // The 15 gold matches the sum the sheriff names in row 401; change both together. The tab
        // quest pays the same.
        auto quest = NewQuest(QuestClass::Type::defeatparties, how.complete_dialog, how.not_done_dialog, 15, 100);
        // The quest knows its target by id and map number and holds no pointer to the party.
        quest->parties.push_back(party->UniqueID);
        quest->map = how.map;
        box_.Ptr_Party->Ptr_Quest = std::move(quest);
        hired_ = leader ? leader->name : std::string();
        return std::nullopt;
    }

    void Fight() {
        const std::shared_ptr<PartyClass> party = box_.Ptr_Party;
        if (!party) return;
        // Needed for the patron, who was placed as a friend; the outlaw's party is an enemy
        // already.
        party->alignment = PartyAlignment::enemy;
        if (const auto leader = FirstMember(party.get())) leader->SetFlag(UnitClass::FLAG_IS_BOSS);
        const DVec2 from = Player().GetMapPos();
        const DVec2 to = party->GetMapPos();
        // The angle runs from the player towards the party, so the direction passed to the combat
        // cue is the one in which the player meets it. Swapping the two points would reverse it.
        const float angle = UsefulFunctions::AngleInDegree(
            platform::Vector3(static_cast<float>(from.x), static_cast<float>(from.y), 0.0f),
            platform::Vector3(static_cast<float>(to.x), static_cast<float>(to.y), 0.0f));
        GameEngine::Ptr_CombatEngine->AddToCombatCue(party, UsefulFunctions::GetDirectionFromAngle(angle));
    }

    Dialog_Window& box_;
    // Empty until PlaceQuestParty succeeds; it lasts only as long as the one LoadDialog call that
    // owns this object.
    std::string hired_;
};

}  // namespace

// Shows one row and carries out its effect. It runs the effect each time it is called, so loading
// a number again repeats whatever that effect does.
void Dialog_Window::LoadDialog(int index) {
    auto* own = object().get<platform::Button>();
    // The box starts out as a plain line, with its own button on and the question parts hidden, so
    // nothing remains from an earlier choice row.
    if (own) own->enabled = true;
    windows::Show(Ptr_TextObj, true);
    windows::Show(Ptr_ChoiceBox, false);
    windows::Show(Ptr_ChoiceDialog, false);
    platform::Object* const options[] = {Ptr_Option1, Ptr_Option2, Ptr_Option3, Ptr_Option4};
    for (platform::Object* o : options) windows::Show(o, false);
    // Zero stands for no answer; slots that the row leaves unused keep it, and the fourth always
    // does, as a row holds three answers.
    choices = {0, 0, 0, 0};

    const DialogRow* row = nullptr;
    for (const DialogRow& r : DIALOG_TABLE) {
        if (r.number == index) row = &r;
    }
    if (row == nullptr) {
        // An unknown number is shown as text, for example "Default: 999", and no effect runs.
        Dialog.push_back("Default: " + std::to_string(index));
        return;
    }
    DialogEffects effects(*this);
    // The effect comes before the text is filled in, because it can supply the names used there or
    // refuse with a line of its own.
    const std::optional<std::string> instead = effects.Run(row->effect);
    if (row->screen == Screen::line) {
        Dialog.push_back(instead ? *instead : effects.Fill(row->text));
        return;
    }
    windows::Show(Ptr_TextObj, false);
    windows::Show(Ptr_ChoiceBox, true);
    windows::Show(Ptr_ChoiceDialog, true);
    windows::SetText(Ptr_ChoiceDialog, effects.Fill(row->text));
    for (std::size_t i = 0; i < row->answers.size(); ++i) {
        const Answer& a = row->answers[i];
        if (a.text == nullptr) continue;
        windows::Show(options[i], true);
        // An option missing from the scene is tolerated: its text target becomes null, while its
        // choice number is still stored.
        windows::SetText(options[i] ? options[i]->findChild("Text") : nullptr, a.text);
        choices[i] = a.next;
    }
    // With a question showing, the box's own button is off, so the answer has to come from an
    // option; the next LoadDialog turns it on again.
    if (own) own->enabled = false;
}
