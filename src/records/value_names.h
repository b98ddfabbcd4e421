// The names under which settings are stored, in printer data and under the user's key.
#pragma once

namespace zt {

inline constexpr wchar_t REG_KEY_PRIVATE_DEVMODE[] = L"PrivateDevmode";
inline constexpr wchar_t REG_KEY_DEVMODE_FTKN[] = L"DevmodeFtkn";
inline constexpr wchar_t REG_KEY_BARCODES_1D[] = L"BarCodes1D";
inline constexpr wchar_t REG_KEY_BARCODES_2D[] = L"BarCodes2D";
inline constexpr wchar_t REG_KEY_ENABLE_USER_FORM[] = L"EnableUserForm";
inline constexpr wchar_t REG_KEY_MATERIAL_NAME[] = L"MaterialName";
inline constexpr wchar_t REG_KEY_FORM_NAME[] = L"FormName";
inline constexpr wchar_t REG_KEY_TRAY_FORM_TABLE[] = L"TrayFormTable";

inline constexpr wchar_t REG_KEY_FEATURES[] = L"SuppFeatures";
inline constexpr wchar_t REG_KEY_CHOOSE_COLOR[] = L"ChooseColor";
inline constexpr wchar_t REG_KEY_PRN_INTERFACE[] = L"PrinterInterface";
inline constexpr wchar_t REG_KEY_PHOTOCELLPARAM[] = L"PhotocellParam";
inline constexpr wchar_t REG_KEY_SHIFTOPTIMPARAM[] = L"ShiftOptimParam";
inline constexpr wchar_t REG_KEY_OPTIONS[] = L"PrinterOptions";
inline constexpr wchar_t REG_KEY_EQSTUDIO[] = L"EQStudio";
inline constexpr wchar_t REG_KEY_EQSTUDIO_FLAG[] = L"EQStudioFlag";
inline constexpr wchar_t REG_KEY_PRNFILE_DIRECTORY[] = L"PrintfileDirectory";

inline constexpr wchar_t REG_KEY_MODEL[] = L"Model";
inline constexpr wchar_t REG_KEY_DRIVER_NAME[] = L"DriverName";
inline constexpr wchar_t REG_KEY_DRIVER_VERSION[] = L"DriverVersion";
inline constexpr wchar_t REG_KEY_DRIVER_DATE[] = L"DriverDate";
inline constexpr wchar_t REG_KEY_VECTOR_FONT_MIN[] = L"VectorFontMin";
inline constexpr wchar_t REG_KEY_VECTOR_FONT_MAX[] = L"VectorFontMax";

inline constexpr wchar_t REG_KEY_SHOW_HELP_BUTTON[] = L"ShowHelpButton";
inline constexpr wchar_t REG_KEY_DISABLE_NOTHING[] = L"DisableNothing";
inline constexpr wchar_t REG_KEY_DISABLE_ALL[] = L"DisableAll";
inline constexpr wchar_t REG_KEY_DISABLE_SERVER[] = L"DisableServer";

}  // namespace zt
