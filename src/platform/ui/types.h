// Small value types of the visual layer: colours, key state, key codes, modal results.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vel {

class TComponent;

enum class TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
using enum TAlign;

// Colours are $00BBGGRR integers, as stored settings hold them; clNone is "no colour".
using TColor = uint32_t;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clBlack = 0x000000, clWhite = 0xFFFFFF, clRed = 0x0000FF, clGreen = 0x008000, clBlue = 0xFF0000,
                 clYellow = 0x00FFFF, clGray = 0x808080, clSilver = 0xC0C0C0, clNavy = 0x800000, clMaroon = 0x000080,
                 clTeal = 0x808000, clLime = 0x00FF00, clMoneyGreen = 0xC0DCC0, clBtnFace = 0xF0F0F0;
// "#RRGGBB", or empty for clNone.
std::string ColorToCss(TColor c);

// Key state of keyboard and mouse events.
enum TShiftFlag : uint8_t { ssShift = 1, ssCtrl = 2, ssAlt = 4 };
using TShiftState = uint8_t;

// Key codes (VK_*), as key events carry them.
namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36, Left = 37,
              Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46, F1 = 112, F12 = 123;
}

// Modal results.
constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7, mrClose = 8,
              mrAll = 12;

using TNotifyEvent = std::function<void(TComponent& Sender)>;
using TKeyEvent = std::function<void(TComponent& Sender, int& Key, TShiftState Shift)>;

}  // namespace vel
