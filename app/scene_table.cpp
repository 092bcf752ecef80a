#include "app/scene_table.h"

#include <array>

#include "scenes/arm/arm_surgery.h"
#include "scenes/back/back_surgery.h"
#include "scenes/flu/flue_care_view.h"
#include "scenes/flu/flue_vew.h"
#include "scenes/foot/foot_care_view.h"
#include "scenes/foot/front_foot.h"
#include "scenes/hand/hand_surgery.h"
#include "scenes/knee/knee_surgery.h"
#include "scenes/leg/leg_surgery.h"
#include "scenes/mouth/mouth_surgery.h"
#include "scenes/nose/germ_kill.h"
#include "scenes/nose/magnifier.h"
#include "scenes/nose/nose_surgery.h"
#include "scenes/shoulder/shoulder_surgery.h"
#include "shell/corner_buttons.h"
#include "shell/grid_level_select.h"
#include "shell/hint_layer.h"
#include "shell/level_end_screen.h"
#include "shell/older_story_screen.h"
#include "shell/splash.h"
#include "shell/story_intro.h"
#include "shell/story_select.h"
#include "shell/template_scene.h"
#include "shell/title.h"

namespace game {
namespace {

using Factory = std::unique_ptr<engine::Scene> (*)();

// The nine surgeries by level number.
struct Surgery {
    int level;
    std::string_view name;
    Factory create;
};
constexpr std::array<Surgery, 9> surgeries{{
    {1, "Hand_Surgery", &Hand_Surgery::createScene},
    {2, "FlueVew", &FlueVew::createScene},
    {3, "Shoulder_surgery", &Shoulder_surgery::createScene},
    {4, "Back_Surgery", &Back_Surgery::createScene},
    {5, "LegSurgery", &LegSurgery::createScene},
    {6, "ArmsurgeryView", &ArmsurgeryView::createScene},
    {7, "KneeSurgery", &KneeSurgery::createScene},
    {8, "MouthSurgeryView", &MouthSurgeryView::createScene},
    {9, "Nose_Surgery", &Nose_Surgery::createScene},
}};

std::vector<SceneEntry> buildTable() {
    std::vector<SceneEntry> table{
        {"Loding_Screen_Vantoro", &Loding_Screen_Vantoro::createScene},
        {"MainStory", &MainStory::createScene},
        {"MainScene", &MainScene::createScene},
        {"StoryPart", &StoryPart::createScene},
        {"loading_screen", &loading_screen::createScene},
        // Nothing in the game opens these; they are here to be opened by name.
        {"GameStory", &GameStory::createScene},
        {"LevelSceneNew", &LevelSceneNew::createScene},
        {"HelloWorld", &HelloWorld::createScene},
        {"coin_panal", &coin_panal::createScene},
        {"Hand_Indication", &Hand_Indication::createScene},
        // Level 2's treatment: the bed-room clean-up opens it.
        {"FlueCareVIew", &FlueCareVIew::createScene},
        // The nose surgery pushes these over itself; they are here to be opened by name.
        {"Nose_Germ_Kill", &Nose_Germ_Kill::createScene},
        {"Nose_Magnifier", &Nose_Magnifier::createScene},
        // The leg care: nothing in the game opens it; it is played by its name.
        {"footCareView", &footCareView::createScene},
        // The front of the foot: likewise opened only by its name.
        {"FrontFoot", &FrontFoot::createScene},
    };
    for (const Surgery& surgery : surgeries) table.push_back({surgery.name, surgery.create, surgery.level});
    return table;
}

const std::vector<SceneEntry>& table() {
    static const std::vector<SceneEntry> entries = buildTable();
    return entries;
}

}  // namespace

std::span<const SceneEntry> allScenes() { return table(); }

const SceneEntry* findScene(std::string_view name) {
    for (const SceneEntry& entry : table()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

std::unique_ptr<engine::Scene> surgeryScene(int level) {
    if (level < 1 || level > static_cast<int>(surgeries.size())) return nullptr;
    const Surgery& surgery = surgeries[level - 1];
    return surgery.create();
}

}  // namespace game
