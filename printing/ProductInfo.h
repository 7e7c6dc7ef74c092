#pragma once

#include <string_view>

// What the program says about itself in reports and in its About box.
namespace product {

inline constexpr std::string_view Name = "Proselyn";
inline constexpr std::string_view Version = "3.4";
inline constexpr std::string_view MakerWebAddress =
    "https://www.example.com/view.php?software=Proselyn";
// The notice line of the About box.
inline constexpr std::string_view Notice = "Copyright (C) 2026 the Proselyn authors";
// The last line of the About box.
inline constexpr std::string_view LicenceLine = "Proselyn is free software.";

} // namespace product
