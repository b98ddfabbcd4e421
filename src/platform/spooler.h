// The print spooler: printers, their drivers, forms, ports and printer data.
#pragma once

#include <span>
#include <string>

#include "platform/bytes.h"
#include "platform/owner.h"
#include "platform/result.h"

namespace zt {

// Records that the spooler filled in, with the texts they point to. Moves, but cannot be copied, as the pointers lead
// into the buffer itself.
template <class Info>
class SpoolerInfo {
public:
    SpoolerInfo(Bytes buffer, size_t count) : buffer_(std::move(buffer)), count_(count) {}
    SpoolerInfo(SpoolerInfo&&) noexcept = default;
    SpoolerInfo& operator=(SpoolerInfo&&) noexcept = default;

    std::span<const Info> items() const { return {reinterpret_cast<const Info*>(buffer_.data()), count_}; }
    const Info* operator->() const { return &items().front(); }

private:
    Bytes buffer_;
    size_t count_;
};

template <class Info>
using SpoolerResult = Result<SpoolerInfo<Info>>;

Result<PrinterHandle> OpenPrinterWith(const std::wstring& name, ACCESS_MASK access);

SpoolerResult<PRINTER_INFO_2W> GetPrinterInfo2(HANDLE printer);
SpoolerResult<PRINTER_INFO_3> GetPrinterInfo3(HANDLE printer);
SpoolerResult<PRINTER_INFO_4W> GetPrinterInfo4(HANDLE printer);
SpoolerResult<PRINTER_INFO_8W> GetPrinterInfo8(HANDLE printer);
SpoolerResult<DRIVER_INFO_2W> GetDriverInfo2(HANDLE printer);
SpoolerResult<DRIVER_INFO_3W> GetDriverInfo3(HANDLE printer);
SpoolerResult<DRIVER_INFO_4W> GetDriverInfo4(HANDLE printer);
SpoolerResult<FORM_INFO_1W> ListForms(HANDLE printer);
SpoolerResult<PORT_INFO_2W> ListPorts(const std::wstring& server);  // an empty name is this computer

// Printer data under "PrinterDriverData". The writers return the Windows error.
Result<Bytes> ReadPrinterData(HANDLE printer, const std::wstring& name);
Result<std::wstring> ReadPrinterText(HANDLE printer, const std::wstring& name);
DWORD WritePrinterData(HANDLE printer, const std::wstring& name, DWORD type, ByteView value);

// Printer data under any key.
Result<Bytes> ReadPrinterData(HANDLE printer, const std::wstring& key, const std::wstring& name);
DWORD WritePrinterData(HANDLE printer, const std::wstring& key, const std::wstring& name, DWORD type, ByteView value);

}  // namespace zt
