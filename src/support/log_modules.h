// The modules that the diagnostic log names, each once: a line's prefix says which part of the plug-in wrote it.
#pragma once

#include "support/log.h"

namespace zt {

inline constexpr Log kInterfaceLog{L"ztdrvui"};          // the COM object and the entries of the sheets
inline constexpr Log kLogFileLog{L"ztdrvlib"};           // opening and closing this log
inline constexpr Log kLibraryLog{L"LIB(ztdrvlib)"};      // texts, languages, dialogs and pictures
inline constexpr Log kGetInfoLog{L"LIB(getinfo)"};       // the model, the driver's paths, versions and fonts
inline constexpr Log kCommonUiLog{L"UI(CommonUIProp)"};  // the sheets' records and UNIDRV's items
inline constexpr Log kDevicePropertySheetsLog{L"UI(DevicePropertySheets)"};  // the printer sheet's entry
inline constexpr Log kDriverEventLog{L"UI(DriverEvent)"};
inline constexpr Log kPrinterEventLog{L"UI(PrinterEvent)"};
inline constexpr Log kUpgradePrinterLog{L"UI(UpgradePrinter)"};
inline constexpr Log kDevmodeLog{L"UI(devmodeUI)"};    // the private devmode: defaults, conversion, merge, storage
inline constexpr Log kRegistryLog{L"UI(RegistryUI)"};  // printer data and the user's key
inline constexpr Log kPrinterParamLog{L"UI(PrinterParamUI)"};  // the printer parameters and their commands
inline constexpr Log kPrinterParamToolsLog{L"UI(PrinterParamTools)"};
inline constexpr Log kXmlLog{L"UI(xmlUI)"};  // the XML description and settings files
inline constexpr Log kGpdLog{L"UI(gpdUI)"};
inline constexpr Log kNetworkInfoLog{L"UI(NetworkInfo)"};  // where the printer lives, and the rights
inline constexpr Log kBarcodesLog{L"UI(BarcodesUI.cpp)"};  // the barcode tables
inline constexpr Log kBitmapLog{L"UI(Bitmap)"};
inline constexpr Log kPreviewLog{L"UI(RendererPreview)"};  // the quality preview
inline constexpr Log kLayoutPageLog{L"UI(LayoutPage)"};
inline constexpr Log kPrintPageLog{L"UI(DruckenPage)"};
inline constexpr Log kMaterialPageLog{L"UI(LabelPage)"};
inline constexpr Log kDeviceOptionsPageLog{L"UI(DeviceOptionensPage.cpp)"};
inline constexpr Log kPrintModulePageLog{L"UI(KRMOptionenPage)"};
inline constexpr Log kBarcodePageLog{L"UI(BarcodePage.cpp)"};
inline constexpr Log kFontsPageLog{L"UI(FontInfoPage)"};
inline constexpr Log kDeviceSettingsPageLog{L"UI(DeviceSettingsPage)"};
inline constexpr Log kTransmissionPageLog{L"UI(TransmissionPage)"};
inline constexpr Log kServicePageLog{L"UI(ServicePage)"};
inline constexpr Log kInfoPageLog{L"UI(InfoAboutPage)"};

}  // namespace zt
