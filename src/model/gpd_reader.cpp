#include "model/gpd_reader.h"

#include <algorithm>

#include "model/driver_paths.h"
#include "platform/file.h"
#include "records/model_flags.h"
#include "support/log.h"
#include "support/log_modules.h"
#include "support/number.h"
#include "support/text.h"

namespace zt {
namespace {

constexpr const Log& kLog = kGpdLog;
constexpr size_t kNotFound = std::string_view::npos;

// What a printer is taken to have when its description does not say. Sizes are dots.
constexpr LONG kDefaultHeadBytes = 160;
constexpr LONG kDefaultDpi = 300;
constexpr GpdPair kDefaultMaxSize{1370, 14173};
constexpr LONG kDefaultMinWidth = 47;

constexpr double kTenthsPerInch = 254;
constexpr double kDotsPerByte = 8;
constexpr WORD kMinWidthMargin = 10;  // tenths of a millimetre

// What follows the keyword on its line.
std::optional<std::string_view> RestOfLine(std::string_view gpd, std::string_view keyword) {
    const size_t position = gpd.find(keyword);
    if (position == kNotFound) return std::nullopt;
    const std::string_view rest = gpd.substr(position + keyword.size());
    return rest.substr(0, rest.find('\n'));
}

// Two numbers of up to six characters each, behind `opening`; zeros without it.
GpdPair PairIn(std::wstring_view value, wchar_t opening, std::wstring_view separators) {
    constexpr size_t kLongestNumber = 6;
    const size_t start = value.find(opening);
    if (start == kNotFound) return {};

    const std::wstring_view numbers = value.substr(start + 1);
    const size_t firstEnd = numbers.find_first_of(separators, 1);
    const size_t second = std::min(numbers.find_first_not_of(separators, firstEnd), numbers.size());
    return {LeadingNumber(numbers.substr(0, std::min(firstEnd, kLongestNumber))),
            LeadingNumber(numbers.substr(second, kLongestNumber))};
}

// *MaxSize: PAIR(1370, 14173)
GpdPair GetGPDMinSizeContent(std::string_view gpd, std::string_view keyword) {
    const std::wstring value = GetAnyGPDValue(gpd, keyword).value_or(L"");
    const GpdPair size = PairIn(value, L'(', L" ,");
    // A keyword without a pair is no size, and worth no line.
    if (Contains(value, L"(")) kLog(L"GetGPDMinSizeContent(PAIR) %d - %d ", size.first, size.second);
    return size;
}

// *OEMCustomData: "104;203"
GpdPair GetGPDContentOEMCustomDataPAIR(std::string_view gpd) {
    return PairIn(GetAnyGPDValue(gpd, "*OEMCustomData").value_or(L""), L'"', L" ;");
}

std::optional<std::wstring> ParseGPDModelName(std::string_view gpd) {
    const std::string_view line = RestOfLine(gpd, "*ModelName:").value_or("");
    const size_t opening = line.find('"');
    if (opening == kNotFound) return std::nullopt;
    const size_t closing = line.find('"', opening + 1);
    if (closing == kNotFound) return std::nullopt;
    return Cut(Widen(line.substr(opening + 1, closing - opening - 1)), kLongestPath);
}

LONG PositiveOr(LONG value, LONG otherwise) {
    return value > 0 ? value : otherwise;
}

// Both need a resolution other than 0.
WORD TenthsOf(LONG dots, const FIXED_DATA& fixed) {
    return RoundToWord(dots * kTenthsPerInch / fixed.wMasterUnit);
}

void DeriveWidths(FIXED_DATA& fixed) {
    fixed.wPrintHeadWidth = RoundToWord(fixed.dwHeadWidthByte * kDotsPerByte / fixed.wMasterUnit * kTenthsPerInch);
    fixed.wDurchlassbreite = TenthsOf(fixed.lMaxSizeX, fixed);
}

}  // namespace

std::optional<std::string> LoadGPDFile_new(const std::wstring& path) {
    if (path.empty()) {
        kLog.Error(L"LoadGPDFile_new() ERROR pszGPDFile ist leer ");
        return std::nullopt;
    }
    const auto content = ReadWholeFile(path);
    if (!content) {
        kLog.Error(L"LoadGPDFile_new() INVALID_HANDLE_VALUE CreateFile, %u - %s ", content.error(), path);
        return std::nullopt;
    }
    return content->substr(0, content->find('\0'));
}

std::optional<std::wstring> GetAnyGPDValue(std::string_view gpd, std::string_view keyword) {
    const std::string_view line = RestOfLine(gpd, keyword).value_or("");
    const size_t blank = line.find(' ');
    if (blank == kNotFound) return std::nullopt;

    std::string_view bytes = line.substr(blank + 1);
    if (const size_t bracket = bytes.find(')'); bracket != kNotFound) bytes = bytes.substr(0, bracket + 1);
    std::wstring value = Widen(bytes);
    kLog(L"GetAnyGPDValue() %s - %d Bytes ", value, bytes.size());
    return value;
}

std::optional<std::wstring> GetGPDValue(const std::wstring& path, std::string_view keyword) {
    return GetAnyGPDValue(LoadGPDFile_new(path).value_or(""), keyword);
}

std::optional<std::wstring> GetModelNameFromGPD(HANDLE hPrinter) {
    return ParseGPDModelName(LoadGPDFile_new(GetDriverPath(hPrinter, DriverPath::DataFile)).value_or(""));
}

std::optional<std::wstring> GetColourPlanes(std::string_view gpd) {
    return GetAnyGPDValue(gpd, "*DevNumOfPlanes:");
}

std::optional<std::wstring> GetColourPlanes(HANDLE hPrinter) {
    return GetColourPlanes(LoadGPDFile_new(GetDriverPath(hPrinter, DriverPath::DataFile)).value_or(""));
}

DWORD QualityFeatureOf(const std::optional<std::wstring>& colourPlanes) {
    return colourPlanes ? DOC_FEATURE_QUALITY : 0;
}

GpdPair GetGPDContentOEMCustomData(const std::wstring& path) {
    return GetGPDContentOEMCustomDataPAIR(LoadGPDFile_new(path).value_or(""));
}

bool GetFixedPrinterSettingsFromGPD(FIXED_DATA& fixed, DWORD& dwDocFeatures, const std::wstring& path) {
    const auto gpd = LoadGPDFile_new(path);
    if (!gpd) return false;

    const auto colourPlanes = GetColourPlanes(*gpd);
    if (colourPlanes) kLog(L"GetFixedPrinterSettingsFromGPD() ColorMode vorhanden");
    dwDocFeatures |= QualityFeatureOf(colourPlanes);
    if (const auto width = GetAnyGPDValue(*gpd, "*MaxPrintableWidth:")) {
        fixed.wMaxPrintableWidth = LeadingNumber(*width);
    }

    const GpdPair maxSize = GetGPDMinSizeContent(*gpd, "*MaxSize");
    fixed.lMaxSizeX = PositiveOr(maxSize.first, kDefaultMaxSize.first);
    fixed.lMaxSizeY = PositiveOr(maxSize.second, kDefaultMaxSize.second);
    fixed.wMinPrintWidth = PositiveOr(GetGPDMinSizeContent(*gpd, "*MinSize").first, kDefaultMinWidth);

    const auto [headBytes, dpi] = GetGPDContentOEMCustomDataPAIR(*gpd);
    fixed.dwHeadWidthByte = PositiveOr(headBytes, kDefaultHeadBytes);
    fixed.wMasterUnit = PositiveOr(dpi, kDefaultDpi);
    if (fixed.wMasterUnit != 0) {
        DeriveWidths(fixed);
        fixed.wMinPrintWidth = TenthsOf(fixed.wMinPrintWidth, fixed) + kMinWidthMargin;
    }
    return true;
}

bool GetFixedPrinterSettingsFromXML(const XmlFile& xml, FIXED_DATA& fixed) {
    const auto number = [&](const wchar_t* item) { return xml.ReadXML(L"Printer", item).Number(); };

    const auto headBytes = number(L"<HeadWidthByte>");
    if (headBytes) {
        fixed.dwHeadWidthByte = static_cast<short>(*headBytes);
        kLog(L"GetFixedPrinterSettingsFromXML() dwHeadWidthByte: %d ", *headBytes);
    }
    fixed.wMasterUnit = number(L"<MasterUnit>").value_or(kDefaultDpi);
    if (const auto width = number(L"<MaxSizeX>")) fixed.lMaxSizeX = LOWORD(*width);
    if (const auto length = number(L"<MaxSizeY>")) fixed.lMaxSizeY = LOWORD(*length);

    if (fixed.wMasterUnit != 0) {
        DeriveWidths(fixed);
        fixed.wMaxPrintableWidth =
            RoundToWord(static_cast<double>(fixed.wPrintHeadWidth) * fixed.wMasterUnit / kTenthsPerInch);
    }
    return headBytes.has_value();
}

}  // namespace zt
