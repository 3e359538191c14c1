#pragma once

#include "engine/Math/Mathf.h"

#include <array>
#include <glm/glm.hpp>
#include <string_view>

// The game's style sheet: every colour, type look, size, radius, spacing and shadow of the game is named
// here once, in reference pixels of the 1080 x 1920 portrait canvas. Screens, popups, the gallery, the
// designer pictures, the boat models and the scenery take their values from it; nothing else writes a
// colour of the palette out.
namespace Brelto::Tidewake::Interfaces::Style
{

using Engine::Color;

// The palette. Only this header names its values: code takes the role tokens below, so that a role can be
// recoloured without touching the others.
namespace Palette
{
inline constexpr Color DEEP_SEA = Color::FromHex(0x0B3C5D);
inline constexpr Color DEEP_SEA_LIGHT = Color::FromHex(0x12527D);
inline constexpr Color SEA = Color::FromHex(0x1D7FB8);
inline constexpr Color SEA_DARK = Color::FromHex(0x176C9E);
inline constexpr Color LAGOON = Color::FromHex(0x5FC3E4);
inline constexpr Color SAND = Color::FromHex(0xF4EBD6);
inline constexpr Color SAND_DARK = Color::FromHex(0xE9DDC2);
inline constexpr Color FOAM = Color::FromHex(0xFFFFFF);
inline constexpr Color MIST = Color::FromHex(0xDCEFF7);
inline constexpr Color CORAL = Color::FromHex(0xFF6B5B);
inline constexpr Color CORAL_DARK = Color::FromHex(0xD94B3C);
inline constexpr Color AMBER = Color::FromHex(0xE08A00);
inline constexpr Color GOLD = Color::FromHex(0xF5B700);
inline constexpr Color GOLD_DARK = Color::FromHex(0xC98A00);
inline constexpr Color GOLD_LIGHT = Color::FromHex(0xFFD04D);
inline constexpr Color DIAMOND = Color::FromHex(0x5BD1FF);
inline constexpr Color DIAMOND_DARK = Color::FromHex(0x2BA6DA);
inline constexpr Color DIAMOND_LIGHT = Color::FromHex(0xB5ECFF);
inline constexpr Color KELP = Color::FromHex(0x2D9C6A);
inline constexpr Color HEATHER = Color::FromHex(0x7E5BC2);
} // namespace Palette

// Surfaces and text.
inline constexpr Color BACKGROUND = Palette::DEEP_SEA;           // a screen's background, dark bands
inline constexpr Color BACKGROUND_LOW = Palette::DEEP_SEA_LIGHT; // the lower end of a background gradient
inline constexpr Color SURFACE = Palette::FOAM;                  // cards, button faces
inline constexpr Color SURFACE_SOFT = Palette::MIST;             // light sea backgrounds, badges
inline constexpr Color PANEL = Palette::SAND;                    // panels and popup sheets
inline constexpr Color PANEL_LOW = Palette::SAND_DARK;           // the lower end of a panel gradient
inline constexpr Color INK = Palette::DEEP_SEA;                  // titles, text and icons on light surfaces
inline constexpr Color INK_ON_DARK = Palette::FOAM;              // text and icons on dark faces and actions
inline constexpr Color INK_SOFT = Color::FromHex(0x4F6B80);      // secondary text
inline constexpr Color TEXT_SHADOW = Palette::DEEP_SEA.WithAlpha(0.35f); // under titles over the 3D scene
inline constexpr Color BACKDROP = Palette::DEEP_SEA.WithAlpha(0.5f);     // behind a popup

// Actions and states.
inline constexpr Color PRIMARY_ACTION = Palette::SEA;          // a screen's main action
inline constexpr Color PRIMARY_ACTION_LOW = Palette::SEA_DARK; // the lower end of a main action's gradient
inline constexpr Color ACCENT = Palette::SEA;                  // icons and key figures on light surfaces
inline constexpr Color SELECTED = Palette::SEA;                // a page dot, tab or switch that is on
inline constexpr Color HIGHLIGHT = Palette::LAGOON;            // highlights and lit lamps
inline constexpr Color PROGRESS = Palette::LAGOON;             // the filled part of a bar
inline constexpr Color TRACK = Color::FromHex(0xD5E3EC);       // slider grooves, empty bars, locked badges
inline constexpr Color SWITCH_OFF = Color::FromHex(0xC9D3DB);  // a switch that is off
inline constexpr Color FIELD = Color::FromHex(0xF2F7FA);       // text field faces
inline constexpr Color SUCCESS = Palette::KELP;                // checks, a thing done
inline constexpr Color WARNING = Palette::CORAL;               // warnings, breakage, loss, the distress call
inline constexpr Color WARNING_DARK = Palette::CORAL_DARK;     // the rim of a broken mark
inline constexpr Color DONE_FACE = Color::FromHex(0xE2F4EA);   // a done or owned mark
inline constexpr Color DONE_INK = Color::FromHex(0x1F6F54);    // its text

// What a boat is measured by: each shows in one colour on every screen, on bars, icons and labels alike.
inline constexpr Color PERFORMANCE = Palette::SEA;           // speed and performance gauges
inline constexpr Color COMFORT = Palette::HEATHER;           // comfort gauges and figures
inline constexpr Color CONDITION = Color::FromHex(0x3FB68B); // parts in good condition (the top band of
                                                             // the content's bar colours)
inline constexpr Color WEAR = Palette::AMBER;                // worn parts and their counts

// The weather and wind pictograms (Kit/WeatherPictograms).
inline constexpr Color WEATHER_SUN = Palette::GOLD;              // the sun and its rays
inline constexpr Color WEATHER_SUN_RIM = Palette::AMBER;         // the sun's rim
inline constexpr Color WEATHER_MOON = Palette::GOLD_LIGHT;       // the moon of a clear night
inline constexpr Color WEATHER_CLOUD = Color::FromHex(0xEEF3F7); // a fair-weather cloud
inline constexpr Color WEATHER_CLOUD_RIM =
    Color::FromHex(0x9FB3C4); // the outline that sets it off a light card
inline constexpr Color WEATHER_CLOUD_GREY = Color::FromHex(0xB8C6D2); // an overcast cloud
inline constexpr Color WEATHER_CLOUD_DARK = Color::FromHex(0x5E7283); // a storm cloud
inline constexpr Color WEATHER_RAIN = Palette::SEA;                   // rain drops
inline constexpr Color WEATHER_FOG = Color::FromHex(0x8FA3B3);        // fog bands
inline constexpr Color WEATHER_BOLT = Palette::GOLD;                  // a lightning bolt
inline constexpr Color WIND_ARROW = Palette::DEEP_SEA;                // the wind arrow on its coloured disc

// Currencies.
inline constexpr Color COIN = Palette::GOLD;
inline constexpr Color COIN_RIM = Palette::GOLD_DARK;   // a coin's rim and anchor
inline constexpr Color COIN_RING = Palette::GOLD_LIGHT; // a coin's inner ring
inline constexpr Color DIAMOND = Palette::DIAMOND;
inline constexpr Color DIAMOND_FACET = Palette::DIAMOND_DARK; // a diamond's lower facets
inline constexpr Color DIAMOND_CROWN = Palette::DIAMOND_LIGHT;
inline constexpr Color NO_CURRENCY = Color::FromHex(0x8A9BA8);  // a price the balance does not pay
inline constexpr Color COIN_FACE = Color::FromHex(0xFFF3CF);    // a price button in coins
inline constexpr Color DIAMOND_FACE = Color::FromHex(0xE3F6FD); // a price button in diamonds
inline constexpr Color DIAMOND_INK = Color::FromHex(0x1E9BD7);  // a price in diamonds the balance pays

// Designer charts (the sail polar): a scale from slow to fast.
inline constexpr Color CHART_SCALE[] = {Palette::DEEP_SEA, Palette::SEA, Palette::LAGOON, Palette::GOLD,
                                        Palette::CORAL};

// Tones of the 3D scene: the hangar's sky, sea and shore, and the boat models' materials and liveries.
inline constexpr Color SKY = Color::FromHex(0x5AA6DA);     // the hangar's sky overhead
inline constexpr Color HORIZON = Color::FromHex(0xDCEDF3); // the haze at the horizon, also the fog
inline constexpr Color AMBIENT = Color::FromHex(0x9AB0C2); // the light of the sky on shaded sides
inline constexpr Color SUNLIGHT = Color::FromHex(0xFFF4E0);
inline constexpr Color WATER = Color::FromHex(0x3FA9D6);      // the sea's surface
inline constexpr Color WATER_DEEP = Color::FromHex(0x0E5A86); // the sea's troughs
inline constexpr Color WATER_FOAM = Color::FromHex(0xE8F7FF);
inline constexpr Color SHORE_SAND = Color::FromHex(0xE8DCBE);
inline constexpr Color HOUSE_WALL = Color::FromHex(0xF8F5EE);
inline constexpr Color ROOF_TILE = Color::FromHex(0xD98B64);
inline constexpr Color HARBOUR_STONE = Color::FromHex(0xA9A397);
inline constexpr Color LANTERN = Color::FromHex(0xFFF1C2); // the lighthouse's light

// The harbours seen at sea: house walls and roofs picked by each harbour's ID, quays, windows, hills.
inline constexpr Color HOUSE_WALL_WHITE = Palette::FOAM;
inline constexpr std::array<Color, 6> TOWN_WALLS = {Color::FromHex(0xF8F5EE), Palette::SAND,
                                                    Color::FromHex(0xF2D7B6), Color::FromHex(0xE9C6A5),
                                                    Color::FromHex(0xDCE8EC), Color::FromHex(0xF6E3A1)};
inline constexpr std::array<Color, 4> TOWN_ROOFS = {Color::FromHex(0xD98B64), Color::FromHex(0xC0654A),
                                                    Color::FromHex(0x5F7D8C), Color::FromHex(0x9C5B43)};
inline constexpr Color TOWN_GLASS = Color::FromHex(0x2E4A5E);
inline constexpr Color QUAY_STONE = Color::FromHex(0xB3AC9F);
inline constexpr Color QUAY_STONE_DARK = Color::FromHex(0x8E887C);
inline constexpr Color HILL_GRASS = Color::FromHex(0x7FA65A);
inline constexpr Color HILL_GRASS_DARK = Color::FromHex(0x4F7A45);

// The light at sea: the ambient of the sky, the sun, and the warm glow of dawn and dusk.
inline constexpr Color SEA_AMBIENT = Color::FromHex(0x8A9BB0);
inline constexpr Color SEA_SUNLIGHT = Color::FromHex(0xFFF2DC);
inline constexpr Color DAWN_GLOW = Color::FromHex(0xFFB07C);
inline constexpr Color DUSK_GLOW = Color::FromHex(0xFF8650);
inline constexpr Color NIGHT_AMBIENT_DARK = Color::FromHex(0x243047); // a moonless night's ambient
inline constexpr Color NIGHT_AMBIENT_MOON = Color::FromHex(0x4A5C7C); // a full moon's
inline constexpr Color LIGHTNING_FLASH = Color::FromHex(0xC4CEE0);    // the sky and fog in a flash
inline constexpr Color LIGHTNING_AMBIENT = Color::FromHex(0xDDE6F5);  // the ambient in a flash
inline constexpr Color CLOUD_STORM = Color::FromHex(0x6A737D);        // a cloud under a dim storm light
inline constexpr Color CLOUD_FAIR = Palette::FOAM;                    // a fair-weather cloud
// Lamps at night: a boat's navigation lights, and the harbours' windows and quays.
inline constexpr Color LAMP_PORT = Color::FromHex(0xFF3B30);
inline constexpr Color LAMP_STARBOARD = Color::FromHex(0x34E36A);
inline constexpr Color LAMP_STERN = Color::FromHex(0xFFF6E0);
inline constexpr Color LAMP_WINDOW = Color::FromHex(0xFFC870);
inline constexpr Color LAMP_QUAY = Color::FromHex(0xFFE2A0);
// The night laid over the satellite view.
inline constexpr Color SATELLITE_NIGHT = Color::FromHex(0x07122A);
// The coast on the voyage's horizon, before the haze takes it.
inline constexpr Color COAST_LAND = Color::FromHex(0x4E6B55);

// The globe and its markers.
inline constexpr Color GLOBE_OCEAN = Color::FromHex(0x1D6FA3); // the sphere without its picture
inline constexpr Color GLOBE_HALO = Palette::LAGOON;           // the atmosphere's glow
inline constexpr Color MAP_HARBOUR = Palette::SEA;             // a harbour's badge
inline constexpr Color MAP_HOME = Palette::GOLD;               // the home harbour's badge
inline constexpr Color MAP_WAYPOINT = Palette::LAGOON;         // a point on the way
inline constexpr Color MAP_BADGE_RIM = Palette::FOAM;
inline constexpr Color MAP_ROUTE = Palette::CORAL; // the route sailed, and the boat on it
inline constexpr Color MAP_ROUTE_AHEAD = Palette::FOAM.WithAlpha(0.6f); // the route still to sail
inline constexpr Color IRON = Color::FromHex(0x33434F);
inline constexpr Color HILL_FAR = Color::FromHex(0x86A596);
inline constexpr Color HILL_FAR_PALE = Color::FromHex(0xA7B9A3);
inline constexpr Color HILL_NEAR = Color::FromHex(0x6C9574);
inline constexpr Color HILL_NEAR_PALE = Color::FromHex(0xA6B184);
inline constexpr Color METAL = Color::FromHex(0xC4CCD3);       // masts, rails, fittings
inline constexpr Color GLASS = Color::FromHex(0x1E3344);       // windows
inline constexpr Color ANTIFOULING = Color::FromHex(0x1C2E3E); // below the waterline
inline constexpr Color FOIL = Color::FromHex(0x2B3138);        // keels, rudders, daggerboards
inline constexpr Color NET = Color::FromHex(0x34444F);         // a catamaran's trampoline
inline constexpr Color SAILCLOTH = Color::FromHex(0xFAF7EF);
inline constexpr Color HULL_IVORY = Color::FromHex(0xF2F2EE);
inline constexpr Color HULL_CREAM = Color::FromHex(0xF7F5F0);
inline constexpr Color HULL_PEARL = Color::FromHex(0xE9EEF2);
inline constexpr Color HULL_CHARCOAL = Color::FromHex(0x24303A);
inline constexpr Color HULL_WHITE = Palette::FOAM;
inline constexpr Color HULL_SAND = Palette::SAND;
inline constexpr Color STRIPE_NAVY = Palette::DEEP_SEA;
inline constexpr Color STRIPE_SEA = Palette::SEA;
inline constexpr Color STRIPE_LAGOON = Palette::LAGOON;
inline constexpr Color STRIPE_CORAL = Palette::CORAL;
inline constexpr Color STRIPE_GOLD = Palette::GOLD;
inline constexpr Color LIGHTHOUSE_BAND = Palette::CORAL; // the red of a lighthouse and a harbour's light
inline constexpr Color STRIPE_GRAPHITE = Color::FromHex(0x2E2E2E);
inline constexpr Color STRIPE_BURGUNDY = Color::FromHex(0x8A1C2B);
inline constexpr Color STRIPE_PINE = Color::FromHex(0x2D6A4F);
inline constexpr Color TEAK = Color::FromHex(0xD9CBB0); // decks, lightest to darkest
inline constexpr Color TEAK_HONEY = Color::FromHex(0xE3D7BC);
inline constexpr Color TEAK_WHEAT = Color::FromHex(0xD8C8A8);
inline constexpr Color TEAK_SAND = Color::FromHex(0xD6C6A4);
inline constexpr Color TEAK_OAT = Color::FromHex(0xCDBA94);
inline constexpr Color TEAK_GOLDEN = Color::FromHex(0xC8B68F);
inline constexpr Color TEAK_AGED = Color::FromHex(0xBFA982);
inline constexpr Color TEAK_DARK = Color::FromHex(0xB89C6E);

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
inline constexpr float RADIUS_LARGE = 48.0f; // bands and hero cards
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
