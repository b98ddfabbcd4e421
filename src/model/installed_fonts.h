// The TrueType fonts that stand for fonts in the printer, and which fonts are installed on this computer.
#pragma once

#include <array>
#include <string>

#include "platform/win32.h"

namespace zt {

struct PrinterFont {
    const wchar_t* face;
    const wchar_t* file;
    WORD id;  // the printer's number for the font; not unique
};

inline constexpr std::array<PrinterFont, 12> kPrinterFonts = {{
    {L"Swiss 721 Bold KD", L"TT0005M_.TTF", 1},
    {L"Swiss 721 KD", L"TT0003M_.TTF", 3},
    {L"Swiss 721 Light KD", L"TT0001M_.TTF", 5},
    {L"Baskerville KD", L"TT0031M_.TTF", 7},
    {L"Brush Script KD", L"TT0199M_.TTF", 9},
    {L"Monospace KD", L"TT0596C_.TTF", 11},
    {L"ZTPL Command KD", L"ZTCMDKD.TTF", 24},
    {L"ZT RFID", L"zt_rfid.ttf", 23},
    {L"Triumvirate Compressed", L"triumvirate-compressed.TTF", 13},
    {L"Monospace 821", L"mono821.TTF", 11},
    {L"OCR A Extended", L"OCRAEXT.TTF", 17},
    {L"OCR-B", L"ocr_b.TTF", 19},
}};

// The printer's numbers of its vector fonts, ascending.
inline constexpr std::array<WORD, 9> kVectorFontIds = {1, 3, 5, 7, 9, 11, 13, 17, 19};

bool IsFontFamilyInstalled(const std::wstring& family);

// The font in which applications write commands for the printer: one of kPrinterFonts with "ZTPL" in its full name.
bool IsCommandFontInstalled();

// Whether a TrueType font is installed that stands for one of the vector fonts of this printer.
bool HasVectorFonts(HANDLE hPrinter);

}  // namespace zt
