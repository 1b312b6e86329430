/*
 * Builds the on-screen joystick, look area and buttons under one container, and shows or hides
 * that container as touch input is wanted. Create wires everything once; Update then compares the
 * wanted state with the container's each frame. The child components do the input work themselves,
 * so this one only handles visibility.
 */
#include "engine/ui/TouchControls.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/TouchLookArea.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

namespace {

// The name serves twice: as the object's name, by which SetButtonShown looks it up, and as the
// virtual button to press. The icon is no raycast target, so a touch lands on the background,
// which carries the TouchButton.
void AddButton(Object* parent, const char* name, const char* icon, const Vector2& anchor, const Vector2& position) {
  Image* bg = UIBuilder::Panel(parent, name, RectSpec::At(anchor, position, {150, 150}), Color::White(), 0, "touch_button");
  bg->object()->AddComponent<TouchButton>()->button = name;
  Image* pic = UIBuilder::Panel(bg->object(), "Icon", RectSpec::Fill(40), Color::White(), 0, icon);
  pic->raycastTarget = false;
}

}  // namespace

TouchControls* TouchControls::Create(World& world) {
  Object* canvas = UIBuilder::Canvas(world, "TouchControls", -100);
  world.DontDestroyOnLoad(canvas);
  auto* kit = canvas->AddComponent<TouchControls>();
  // The container is a child of the canvas, so hiding it leaves this component's own object active
  // and Update can show it again.
  RectTransform* root = UIBuilder::Element(canvas, "Controls", RectSpec::Fill(0));
  kit->controls = root->object();

  // Anchors from 0.4 to 1 across cover the right 60% of the parent at full height.
  RectTransform* look = UIBuilder::Element(root->object(), "LookArea", {{0.4f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  kit->lookArea = look->object()->AddComponent<TouchLookArea>();

  // The anchor is also the pivot, so the base spans 110 to 430 units from the left and bottom
  // edges; the Run button starts at 470, 40 units beyond it.
  Image* base = UIBuilder::Panel(root->object(), "Joystick", RectSpec::At({0, 0}, {110, 110}, {320, 320}), Color::White(),
                                 0, "joystick_base");
  Image* knob = UIBuilder::Panel(base->object(), "Knob", RectSpec::At({0.5f, 0.5f}, {0, 0}, {150, 150}), Color::White(),
                                 0, "joystick_knob");
  knob->raycastTarget = false;
  auto* stick = base->object()->AddComponent<Joystick>();
  stick->knob = knob->rectTransform();
  kit->joystick = stick;

  // Run beside the joystick, on the left: the right of the view shows what the player
  // carries, and games put their own action buttons in the right corner.
  AddButton(root->object(), "Run", "icon_run", {0, 0}, {470, 110});
  // Measured from the right edge, Crouch covers 150 to 300 and Drop 330 to 480, which leaves 30
  // units between them.
  AddButton(root->object(), "Crouch", "icon_crouch", {1, 0}, {-150, 270});
  AddButton(root->object(), "Drop", "icon_drop", {1, 0}, {-330, 270});
  // Starts hidden; the first Update that wants touch controls shows it.
  root->object()->SetActive(false);
  return kit;
}

// Changes the button's own active flag, which Update leaves alone, so the choice outlasts hiding
// and showing the kit. Does nothing before the container is set or when no child has that name.
void TouchControls::SetButtonShown(const std::string& button, bool shown) {
  if (!controls) return;
  if (Object* b = controls->Child(button)) b->SetActive(shown);
}

TouchControls* TouchControls::Find(World& world) { return world.FindObjectOfType<TouchControls>(true); }

bool TouchControls::shown() const { return controls && controls->activeSelf(); }

void TouchControls::Update() {
  Object* c = controls.get();
  if (!c) return;
  World& world = *object()->world();
  const UISystem* ui = UISystem::Find(world);
  // Without a UI system the controls count as not wanted.
  const bool want = ui && ui->touchControlsWanted() && world.System<Input>().enabled();
  if (c->activeSelf() != want) c->SetActive(want);
}

}  // namespace engine::ui
