#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Which keys drive which virtual axes and buttons. Key names go through KeyNames, so any
// spelling of a key binds it.
class InputBindings {
 public:
  struct AxisKeys {
    std::string axis;
    std::string negative;  // canonical key names
    std::string positive;
  };
  struct ButtonKey {
    std::string button;
    std::string key;
  };

  // W/A/S/D and the arrows move, Left Shift runs, C or Left Ctrl crouches, G drops,
  // E interacts, Space jumps, Escape cancels (closes a panel or pauses), F1 asks for help.
  static InputBindings Desktop();

  void BindAxis(const std::string& axis, std::string_view negativeKey, std::string_view positiveKey);
  void BindButton(const std::string& button, std::string_view key);
  // Removes every binding of the key.
  void Unbind(std::string_view key);
  void Clear();

  const std::vector<AxisKeys>& axes() const { return axes_; }
  const std::vector<ButtonKey>& buttons() const { return buttons_; }
  // Whether the key is bound to anything.
  bool Binds(std::string_view key) const;

 private:
  std::vector<AxisKeys> axes_;
  std::vector<ButtonKey> buttons_;
};

}  // namespace engine
