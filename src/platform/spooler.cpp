#include "platform/spooler.h"

#include "platform/sized_query.h"

namespace zt {
namespace {

// The spooler's declarations lack const where it only reads.
wchar_t* Unconst(const std::wstring& text) {
    return const_cast<wchar_t*>(text.c_str());
}

BYTE* Unconst(ByteView value) {
    return const_cast<BYTE*>(value.data());
}

// `list(buffer, size, &needed, &count)` returns a BOOL; a call that delivers one record leaves the count alone.
template <class Info, class List>
SpoolerResult<Info> QueryInfo(List&& list) {
    DWORD count = 1;
    auto buffer =
        QuerySized([&](BYTE* data, DWORD size, DWORD* needed) { return ErrorOf(list(data, size, needed, &count)); });
    if (!buffer) return Failure{buffer.error()};
    if (buffer->size() < count * sizeof(Info)) return Failure{ERROR_INVALID_DATA};
    return SpoolerInfo<Info>(std::move(*buffer), count);
}

template <class Info>
SpoolerResult<Info> QueryPrinter(HANDLE printer, DWORD level) {
    return QueryInfo<Info>(
        [&](BYTE* data, DWORD size, DWORD* needed, DWORD*) { return GetPrinterW(printer, level, data, size, needed); });
}

template <class Info>
SpoolerResult<Info> QueryDriver(HANDLE printer, DWORD level) {
    return QueryInfo<Info>([&](BYTE* data, DWORD size, DWORD* needed, DWORD*) {
        return GetPrinterDriverW(printer, nullptr, level, data, size, needed);
    });
}

}  // namespace

Result<PrinterHandle> OpenPrinterWith(const std::wstring& name, ACCESS_MASK access) {
    PRINTER_DEFAULTSW defaults{.DesiredAccess = access};
    HANDLE printer = nullptr;
    if (const DWORD error = ErrorOf(OpenPrinterW(Unconst(name), &printer, &defaults))) return Failure{error};
    return PrinterHandle(printer);
}

SpoolerResult<PRINTER_INFO_2W> GetPrinterInfo2(HANDLE printer) {
    return QueryPrinter<PRINTER_INFO_2W>(printer, 2);
}

SpoolerResult<PRINTER_INFO_3> GetPrinterInfo3(HANDLE printer) {
    return QueryPrinter<PRINTER_INFO_3>(printer, 3);
}

SpoolerResult<PRINTER_INFO_4W> GetPrinterInfo4(HANDLE printer) {
    return QueryPrinter<PRINTER_INFO_4W>(printer, 4);
}

SpoolerResult<PRINTER_INFO_8W> GetPrinterInfo8(HANDLE printer) {
    return QueryPrinter<PRINTER_INFO_8W>(printer, 8);
}

SpoolerResult<DRIVER_INFO_2W> GetDriverInfo2(HANDLE printer) {
    return QueryDriver<DRIVER_INFO_2W>(printer, 2);
}

SpoolerResult<DRIVER_INFO_3W> GetDriverInfo3(HANDLE printer) {
    return QueryDriver<DRIVER_INFO_3W>(printer, 3);
}

SpoolerResult<DRIVER_INFO_4W> GetDriverInfo4(HANDLE printer) {
    return QueryDriver<DRIVER_INFO_4W>(printer, 4);
}

SpoolerResult<FORM_INFO_1W> ListForms(HANDLE printer) {
    return QueryInfo<FORM_INFO_1W>([&](BYTE* data, DWORD size, DWORD* needed, DWORD* count) {
        return EnumFormsW(printer, 1, data, size, needed, count);
    });
}

SpoolerResult<PORT_INFO_2W> ListPorts(const std::wstring& server) {
    return QueryInfo<PORT_INFO_2W>([&](BYTE* data, DWORD size, DWORD* needed, DWORD* count) {
        return EnumPortsW(server.empty() ? nullptr : Unconst(server), 2, data, size, needed, count);
    });
}

Result<Bytes> ReadPrinterData(HANDLE printer, const std::wstring& name) {
    return QuerySized(
        [&](BYTE* data, DWORD size, DWORD* needed) {
            DWORD type = 0;
            return GetPrinterDataW(printer, Unconst(name), &type, data, size, needed);
        },
        kUsualValueSize);
}

Result<std::wstring> ReadPrinterText(HANDLE printer, const std::wstring& name) {
    const auto value = ReadPrinterData(printer, name);
    if (!value) return Failure{value.error()};
    return TextFrom(*value);
}

DWORD WritePrinterData(HANDLE printer, const std::wstring& name, DWORD type, ByteView value) {
    return SetPrinterDataW(printer, Unconst(name), type, Unconst(value), value.size());
}

Result<Bytes> ReadPrinterData(HANDLE printer, const std::wstring& key, const std::wstring& name) {
    return QuerySized(
        [&](BYTE* data, DWORD size, DWORD* needed) {
            DWORD type = 0;
            return GetPrinterDataExW(printer, key.c_str(), name.c_str(), &type, data, size, needed);
        },
        kUsualValueSize);
}

DWORD WritePrinterData(HANDLE printer, const std::wstring& key, const std::wstring& name, DWORD type, ByteView value) {
    return SetPrinterDataExW(printer, key.c_str(), name.c_str(), type, Unconst(value), value.size());
}

}  // namespace zt
