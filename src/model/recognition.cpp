/*
 * Turns a model name into two bit masks, one for the document features and one for the device
 * options. Both functions settle on a name through ModelString and look it up in the model tables.
 * The document features can gain a quality bit from the colour planes in the GPD, which the device
 * options never consult.
 */
#include "model/recognition.h"

#include "model/driver_paths.h"
#include "model/gpd_reader.h"
#include "model/model_tables.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {
namespace {

constexpr const Log& kLog = kGetInfoLog;
constexpr size_t kLongestGivenName = 39;
constexpr size_t kLongestStoredName = 19;
constexpr size_t kShortestModelString = 2;

// The features of the bare model, "NIHIL", and of no other. It stays bare whatever its GPD offers.
constexpr DWORD kBareModel = DOC_FEATURE_ALIGNMENT;

std::wstring ModelString(HANDLE hPrinter, const std::wstring& modelName) {
    std::wstring model = Cut(modelName, kLongestGivenName);
    if (modelName.empty()) {
        model = StoredDriverName(hPrinter);
        // A stored name that is too long is dropped rather than cut, so the name from the driver
        // path takes its place. A name given by the caller is cut to 39 characters instead.
        if (model.size() > kLongestStoredName) model.clear();
    }
    // Covers the empty name as well as a single character.
    return model.size() < kShortestModelString ? GetDriverPath(hPrinter, DriverPath::ModelName) : model;
}

}  // namespace

DWORD GetDocFeaturesIntern(HANDLE hPrinter, const std::wstring& modelName) {
    kLog(L"GetDocFeaturesIntern() Start ");
    const std::wstring model = ModelString(hPrinter, modelName);
    DWORD dwDocFeatures = DocFeaturesOfModel(model);
    // The whole mask is compared, so a model with the alignment bit and any other bit does not
    // count as bare. The GPD is read only if the table has not already given a quality bit.
    if (dwDocFeatures != kBareModel && !(dwDocFeatures & DOC_FEATURE_QUALITY)) {
        const auto colourPlanes = GetColourPlanes(hPrinter);
        if (colourPlanes) kLog(L"GetDocFeaturesIntern() ColorMode vorhanden - DevNumOfPlanes: %s", *colourPlanes);
        dwDocFeatures |= QualityFeatureOf(colourPlanes);
    }
    kLog(L"GetDocFeaturesIntern() |%s| dwDocFeatures: 0x%x ", model, dwDocFeatures);
    return dwDocFeatures;
}

DWORD GetDeviceOptionsFlagsIntern(HANDLE hPrinter, const std::wstring& modelName) {
    kLog(L"GetDeviceOptionsFlagsIntern() Start ");
    const std::wstring model = ModelString(hPrinter, modelName);
    const DWORD dwDeviceOptionsFlags = DeviceOptionsOfModel(model);
    kLog(L"GetDeviceOptionsFlagsIntern() |%s| dwDeviceOptionsFlags: 0x%x ", model, dwDeviceOptionsFlags);
    return dwDeviceOptionsFlags;
}

}  // namespace zt
