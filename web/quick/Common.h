// The headers that most of the code includes, compiled once for a quick browser build
// (TIDEWAKE_WEB_QUICK, `scripts/web --quick`): each source then starts from them instead of parsing
// them again. Only the browser build's quick form uses this; the desktop build keeps every source's own
// includes honest.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
