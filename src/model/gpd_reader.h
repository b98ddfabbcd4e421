// The few keywords that the plug-in reads from a model's GPD file, and the fixed printer data that follow from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/xml_reader.h"
#include "records/devmode.h"

namespace zt {

inline constexpr std::string_view kGpdDeviceFonts = "*DeviceFonts:";

std::optional<std::string> LoadGPDFile_new(const std::wstring& path);
std::optional<std::wstring> GetAnyGPDValue(std::string_view gpd, std::string_view keyword);

// Loads the file for one lookup.
std::optional<std::wstring> GetGPDValue(const std::wstring& path, std::string_view keyword);

std::optional<std::wstring> GetModelNameFromGPD(HANDLE hPrinter);

// Only the GPDs of models that print in quality mode give their number of colour planes, and so a model whose GPD gives
// it has DOC_FEATURE_QUALITY. The number itself serves the log alone.
std::optional<std::wstring> GetColourPlanes(std::string_view gpd);
std::optional<std::wstring> GetColourPlanes(HANDLE hPrinter);  // from the printer's GPD
DWORD QualityFeatureOf(const std::optional<std::wstring>& colourPlanes);

struct GpdPair {
    LONG first = 0;
    LONG second = 0;
};

// The print head's width in bytes and its resolution in dpi; zeros when the file does not say.
GpdPair GetGPDContentOEMCustomData(const std::wstring& path);

// False when the file cannot be read; nothing is changed then. May add DOC_FEATURE_QUALITY to `dwDocFeatures`.
bool GetFixedPrinterSettingsFromGPD(FIXED_DATA& fixed, DWORD& dwDocFeatures, const std::wstring& path);

// False when the file does not give the head width.
bool GetFixedPrinterSettingsFromXML(const XmlFile& xml, FIXED_DATA& fixed);

}  // namespace zt
