#pragma once

#include "engine/Math/Mathf.h"

#include <glm/glm.hpp>
#include <string_view>

// The game's style sheet: every colour, type look, size, radius, spacing and shadow of the game is named
// here once, in reference pixels of the 1080 x 1920 portrait canvas. Screens, popups, the gallery, the
// designer pictures, the boat models and the scenery take their values from it; nothing else writes a
// colour of the palette out.
namespace Brelto::Tidewake::Interfaces::Style
{

using Engine::Color;

// Palette.
inline constexpr Color DEEP_SEA = Color::FromHex(0x0B3C5D); // backgrounds, titles, ink
inline constexpr Color SEA = Color::FromHex(0x1D7FB8);      // primary buttons
inline constexpr Color LAGOON = Color::FromHex(0x5FC3E4);   // highlights, progress
inline constexpr Color SAND = Color::FromHex(0xF4EBD6);     // panels
inline constexpr Color FOAM = Color::FromHex(0xFFFFFF);     // text on dark, cards
inline constexpr Color CORAL = Color::FromHex(0xFF6B5B);    // warnings, wear, loss
inline constexpr Color GOLD = Color::FromHex(0xF5B700);     // coins
inline constexpr Color DIAMOND = Color::FromHex(0x5BD1FF);  // diamonds

// Tones derived from the palette.
inline constexpr Color DEEP_SEA_LIGHT = Color::FromHex(0x12527D); // lower end of a deep sea gradient
inline constexpr Color SEA_DARK = Color::FromHex(0x176C9E);       // lower end of a primary button
inline constexpr Color SAND_DARK = Color::FromHex(0xE9DDC2);      // lower end of a sand background
inline constexpr Color MIST = Color::FromHex(0xDCEFF7);           // light sea backgrounds, badges
inline constexpr Color INK_SOFT = Color::FromHex(0x4F6B80);       // secondary text
inline constexpr Color TRACK = Color::FromHex(0xD5E3EC);          // slider grooves, locked badges
inline constexpr Color SWITCH_OFF = Color::FromHex(0xC9D3DB);     // a switch that is off
inline constexpr Color FIELD = Color::FromHex(0xF2F7FA);          // text field faces
inline constexpr Color BACKDROP = DEEP_SEA.WithAlpha(0.5f);       // behind a popup
inline constexpr Color COIN_FACE = Color::FromHex(0xFFF3CF);      // a price button in coins
inline constexpr Color DIAMOND_FACE = Color::FromHex(0xE3F6FD);   // a price button in diamonds
inline constexpr Color COIN_INK = Color::FromHex(0xC98A00);       // a price in coins the balance covers
inline constexpr Color DIAMOND_INK = Color::FromHex(0x1E9BD7);    // a price in diamonds the balance covers
inline constexpr Color MUTED = Color::FromHex(0x8C98A4);          // a price the balance does not cover
inline constexpr Color DONE_FACE = Color::FromHex(0xE2F4EA);      // a done or owned mark
inline constexpr Color DONE_INK = Color::FromHex(0x1F6F54);       // its text
inline constexpr Color GREEN = Color::FromHex(0x2D9C6A);          // checks, comfort
inline constexpr Color WEAR = Color::FromHex(0xE08A00);           // worn counts

// Type looks: a font material and its size.
struct TextLook
{
    std::string_view m_Material;
    float m_Size = 40.0f;

    constexpr TextLook Sized(float size) const { return TextLook{m_Material, size}; }
};

inline constexpr TextLook DISPLAY{"Title", 140.0f};           // the game's name on the loading screen
inline constexpr TextLook TITLE{"Title", 72.0f};              // a screen's title
inline constexpr TextLook POPUP_TITLE{"Title", 64.0f};        // a popup's title
inline constexpr TextLook TITLE_SHADOW{"TitleShadow", 80.0f}; // titles over the 3D scene
inline constexpr TextLook TITLE_OUTLINE{"TitleOutline", 72.0f};
inline constexpr TextLook HEADING{"Heading", 56.0f};
inline constexpr TextLook BUTTON{"Heading", 52.0f}; // the label of a pill button
inline constexpr TextLook BODY{"Body", 40.0f};
inline constexpr TextLook BODY_MEDIUM{"BodyMedium", 40.0f};
inline constexpr TextLook BODY_BOLD{"BodyBold", 40.0f};
inline constexpr TextLook CAPTION{"Caption", 32.0f};
inline constexpr TextLook NUMBER{"Number", 36.0f};

// Canvas and spacing.
inline constexpr float CANVAS_WIDTH = 1080.0f;
inline constexpr float CANVAS_HEIGHT = 1920.0f;
inline constexpr float SPACING = 16.0f; // every gap is a multiple of it
inline constexpr float MARGIN = 48.0f;
inline constexpr float STATUS_BAR = 96.0f; // kept clear for the phone's status bar
inline constexpr float HEADER_HEIGHT = 160.0f;
inline constexpr float TOUCH_TARGET = 120.0f; // the smallest button

// Radii and shadow.
inline constexpr float RADIUS = 32.0f;
inline constexpr float RADIUS_SMALL = 24.0f;
inline constexpr Color SHADOW_COLOR{0.0f, 0.0f, 0.0f, 0.25f};
inline constexpr glm::vec2 SHADOW_OFFSET{0.0f, -8.0f};
inline constexpr float SHADOW_BLUR = 24.0f;

// Buttons, cards, popups, lists.
inline constexpr glm::vec2 PILL_BUTTON{840.0f, 160.0f}; // a screen's main action
inline constexpr float ROUND_BUTTON = 144.0f;           // navigation
inline constexpr float CLOSE_BUTTON = 120.0f;
inline constexpr float CARD_WIDTH = 984.0f; // a full-width card between the margins
inline constexpr float POPUP_WIDTH = 936.0f;
inline constexpr float POPUP_TITLE_BAND = 176.0f; // the top of a popup card kept for its title
inline constexpr float LIST_ROW = 200.0f;
inline constexpr float LIST_GAP = 24.0f;

// Motion.
inline constexpr float SCREEN_TRANSITION = 0.45f;
inline constexpr float COVER_TRANSITION = 0.5f;
inline constexpr float POPUP_TRANSITION = 0.3f;
inline constexpr float POPUP_START_SCALE = 0.9f;
inline constexpr float POPUP_SLIDE = 120.0f;

} // namespace Brelto::Tidewake::Interfaces::Style
