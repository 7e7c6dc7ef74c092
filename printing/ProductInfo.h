#pragma once

#include <string_view>

// What the program says about itself in reports and in its About box.
namespace product {

inline constexpr std::string_view Name = "Proselyn";
inline constexpr std::string_view Version = "3.4";
inline constexpr std::string_view MakerWebAddress =
    "https://www.example.com/view.php?software=Proselyn";

} // namespace product
