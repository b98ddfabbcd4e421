/*
 * Answers spooler calls on behalf of one printer by redirecting the imports and passing whatever
 * does not concern that printer to the previous function. The constructor installs all handlers,
 * and their order matters, because OpenPrinterW, GetPrinterW and SetPrinterW can each be
 * redirected twice. Handlers recognise the printer by its local name, through Owns for a handle.
 * Helpers that need the real spooler or registry suspend the redirections with
 * WithoutRedirections.
 */
#include "host/spooler_supplement.h"

#include <sddl.h>

#include "host/paper_sizes.h"
#include "platform/registry.h"
#include "platform/sized_query.h"
#include "platform/spooler.h"
#include "support/text.h"

namespace host {
namespace {

constexpr DWORD kSecurityLevel = 3;
constexpr DWORD kGlobalDevmodeLevel = 8;
constexpr DWORD kUserDevmodeLevel = 9;

// Lets a handler fail in one expression the way a Windows function does, with FALSE and a last
// error.
BOOL FailWith(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// The caller's buffer, which takes records and behind them what they point to.
struct Answer {
    BYTE* next;
    DWORD size;
    DWORD* needed;

    // The required size is written in either case, so a caller without a buffer learns it: a total
    // of 300 against a size of 0 stores 300 and returns false.
    bool Fits(size_t total) const {
        *needed = total;
        return next && total <= size;
    }

    // Returns where the bytes begin and moves `next` past them. It checks nothing, so Fits must
    // have accepted the whole total before.
    BYTE* Append(zt::ByteView bytes) { return std::exchange(next, std::ranges::copy(bytes, next).out); }
};

BOOL AnswerAccessList(const std::wstring& list, Answer answer) {
    zt::LocalBlock<void> descriptor;
    ULONG size = 0;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(list.c_str(), SDDL_REVISION_1, descriptor.put(), &size)) {
        return FALSE;
    }
    if (!answer.Fits(sizeof(PRINTER_INFO_3) + size)) return FailWith(ERROR_INSUFFICIENT_BUFFER);
    // The pointer is worked out before Append moves `next`, so it names the place right behind the
    // record, where the following line puts the descriptor.
    answer.Append(zt::BytesOf(PRINTER_INFO_3{answer.next + sizeof(PRINTER_INFO_3)}));
    answer.Append({static_cast<const BYTE*>(descriptor.get()), size});
    return TRUE;
}

BOOL StoreUserDevmode(const std::wstring& printerName, const DEVMODEW* devmode) {
    if (!devmode) return FailWith(ERROR_INVALID_PARAMETER);
    const WithoutRedirections direct;
    // The private driver data lies directly behind the public part, so a dmSize of 220 with a
    // dmDriverExtra of 1000 stores 1220 bytes.
    const zt::ByteView bytes(reinterpret_cast<const BYTE*>(devmode), devmode->dmSize + devmode->dmDriverExtra);
    for (const wchar_t* key : kPerUserDevmodeKeys) {
        const DWORD error = zt::WriteRegistryValue(HKEY_CURRENT_USER, key, printerName, REG_BINARY, bytes);
        // Stops at the first key that fails; a key written before it keeps the new value.
        if (error) return FailWith(error);
    }
    return TRUE;
}

// Wine's own forms, then the labels, which UNIDRV adds to the spooler on Windows.
BOOL AnswerForms(HANDLE printer, const std::wstring& gpdPath, Answer answer, DWORD* count) {
    const WithoutRedirections direct;
    const auto builtIn = zt::ListForms(printer);
    if (!builtIn) return FailWith(builtIn.error());

    // Copies the records but not their names, which still point into `builtIn`, just as the added
    // ones point into `papers`. Both must live unchanged until the names are copied below.
    std::vector<FORM_INFO_1W> forms(builtIn->items().begin(), builtIn->items().end());
    std::vector<PaperSize> papers = ReadPaperSizes(gpdPath);
    for (auto& [name, size] : papers) {
        // Searches the growing list, so a name that occurs twice in the GPD is added once. An
        // entry without a positive width is left out.
        const bool known = std::ranges::count(forms, name, &FORM_INFO_1W::pName) > 0;
        if (!known && size.cx > 0) forms.push_back({FORM_PRINTER, name.data(), size, {0, 0, size.cx, size.cy}});
    }

    size_t total = forms.size() * sizeof(FORM_INFO_1W);
    // A second cursor that starts behind the last record: with 3 forms the names begin at 3 *
    // sizeof(FORM_INFO_1W). It stays null when the caller only asks for the size.
    Answer names{.next = answer.next ? answer.next + total : nullptr};
    for (const FORM_INFO_1W& form : forms)
        total += zt::BytesOfTextAndNul(form.pName).size();
    *count = 0;
    if (!answer.Fits(total)) return FailWith(ERROR_INSUFFICIENT_BUFFER);

    for (FORM_INFO_1W& form : forms) {
        // The name is copied first and the pointer replaced, so the record that goes out refers to
        // the caller's buffer and not to local memory.
        form.pName = reinterpret_cast<wchar_t*>(names.Append(zt::BytesOfTextAndNul(form.pName)));
        answer.Append(zt::BytesOf(form));
    }
    *count = forms.size();
    return TRUE;
}

template <class Info>
void PoseAsConnection(BYTE* buffer, std::wstring& name) {
    auto& info = *reinterpret_cast<Info*>(buffer);
    // Nothing is copied into the buffer: the record points at kPrintServer and at the supplement's
    // own name, and so is valid only while the supplement lives.
    info.pServerName = const_cast<wchar_t*>(kPrintServer);
    info.pPrinterName = name.data();
    info.Attributes = (info.Attributes & ~PRINTER_ATTRIBUTE_LOCAL) | PRINTER_ATTRIBUTE_NETWORK;
}

}  // namespace

std::wstring UserSid() {
    const WithoutRedirections direct;
    zt::KernelHandle token;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.put());
    const auto user = zt::QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return zt::ErrorOf(GetTokenInformation(token.get(), TokenUser, buffer, size, needed));
    });
    zt::LocalBlock<wchar_t> text;
    if (user) ConvertSidToStringSidW(zt::RecordFrom<TOKEN_USER>(*user).User.Sid, text.put());
    return zt::TextOrEmpty(text.get());
}

std::wstring DefaultAccessList() {
    // The first entry applies to the printer itself. The second is inherit-only (OIIO) and so
    // applies just to objects below it, such as jobs.
    const auto fullControl = [](const std::wstring& sid) {
        return zt::Format(L"(A;;LCSWSDRCWDWO;;;%s)(A;OIIO;RPWPSDRCWDWO;;;%s)", sid, sid);
    };
    return L"D:" + fullControl(UserSid()) + fullControl(L"BA") + L"(A;;SWRC;;;WD)";
}

SpoolerSupplement::SpoolerSupplement(std::wstring localName, std::wstring name, std::wstring gpdPath)
    : localName_(std::move(localName)), name_(std::move(name)), gpdPath_(std::move(gpdPath)) {
    SupplyAccessList();
    SupplyDefaultDevmodes();
    SupplyForms();
    // After the devmodes, so that this SetPrinterW handler is asked first. In the other order a
    // plain user's level 8 call would be carried out before the check saw it.
    SupplyAccessChecks();
    TakeTurnsWithJobs();
    // Last, so that the others see the local name.
    if (name_ != localName_) SupplyConnection();
}

bool SpoolerSupplement::Owns(HANDLE printer) const {
    // Without this the query would come back through the GetPrinterW handlers, which call Owns
    // themselves and may put the connection's name in the record.
    const WithoutRedirections direct;
    const auto info = zt::GetPrinterInfo4(printer);
    return info && zt::EqualIgnoringCase((*info)->pPrinterName, localName_);
}

void SpoolerSupplement::SupplyAccessList() {
    // The handler captures `this` and reads `access` at each call, so a change to it counts from
    // the next call on.
    redirections_.push_back(REDIRECT_IMPORT(
        GetPrinterW, [this](auto previous, HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed) {
            if (level != kSecurityLevel || !Owns(printer)) return previous(printer, level, buffer, size, needed);
            *needed = 0;
            if (access.listDenied) return FailWith(ERROR_ACCESS_DENIED);
            return AnswerAccessList(access.list, {buffer, size, needed});
        }));
}

void SpoolerSupplement::SupplyAccessChecks() {
    const auto open = [this](auto previous, wchar_t* name, HANDLE* printer, PRINTER_DEFAULTSW* defaults) {
        // Only a request for administer access is refused; an open without defaults or with lesser
        // rights goes through.
        const bool denied = access.plainUser && defaults && (defaults->DesiredAccess & PRINTER_ACCESS_ADMINISTER) &&
                            zt::EqualIgnoringCase(zt::TextOrEmpty(name), localName_);
        return denied ? FailWith(ERROR_ACCESS_DENIED) : previous(name, printer, defaults);
    };
    // These functions return the error code itself instead of setting the last error. The open
    // parameter list lets one handler serve both of them.
    const auto write = [this](auto previous, HANDLE printer, auto... rest) -> DWORD {
        return access.plainUser && Owns(printer) ? ERROR_ACCESS_DENIED : previous(printer, rest...);
    };
    const auto set = [this](auto previous, HANDLE printer, DWORD level, auto... rest) {
        // The user's own level stays open, so a plain user can still store a personal default.
        const bool denied = access.plainUser && level != kUserDevmodeLevel && Owns(printer);
        return denied ? FailWith(ERROR_ACCESS_DENIED) : previous(printer, level, rest...);
    };
    redirections_.push_back(REDIRECT_IMPORT(OpenPrinterW, open));
    redirections_.push_back(REDIRECT_IMPORT(SetPrinterDataW, write));
    redirections_.push_back(REDIRECT_IMPORT(SetPrinterDataExW, write));
    redirections_.push_back(REDIRECT_IMPORT(SetPrinterW, set));
}

void SpoolerSupplement::SupplyDefaultDevmodes() {
    const auto set = [this](auto previous, HANDLE printer, DWORD level, BYTE* info, DWORD command) {
        if (level == kUserDevmodeLevel && info && Owns(printer)) {
            // Stored under the name that callers use, which for a connection is not the local one.
            return StoreUserDevmode(name_, reinterpret_cast<PRINTER_INFO_9W*>(info)->pDevMode);
        }
        // What Wine stores at the user's level is the printer's global default.
        if (level == kGlobalDevmodeLevel && Owns(printer)) {
            const WithoutRedirections direct;
            // The records of levels 8 and 9 both consist of a single devmode pointer, so `info`
            // can be handed on as it is.
            return SetPrinterW(printer, kUserDevmodeLevel, info, command);
        }
        return previous(printer, level, info, command);
    };
    redirections_.push_back(REDIRECT_IMPORT(SetPrinterW, set));
}

void SpoolerSupplement::SupplyForms() {
    const auto list = [this](auto previous, HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed,
                             DWORD* count) {
        if (level != 1 || !Owns(printer)) return previous(printer, level, buffer, size, needed, count);
        return AnswerForms(printer, gpdPath_, {buffer, size, needed}, count);
    };
    redirections_.push_back(REDIRECT_IMPORT(EnumFormsW, list));
}

void SpoolerSupplement::SupplyConnection() {
    const auto open = [this](auto previous, wchar_t* name, auto... rest) {
        return previous(zt::EqualIgnoringCase(zt::TextOrEmpty(name), name_) ? localName_.data() : name, rest...);
    };
    const auto get = [this](auto previous, HANDLE printer, DWORD level, BYTE* buffer, auto... rest) {
        // A failed call, such as one that only asks for the size, leaves no record to change.
        if (!previous(printer, level, buffer, rest...)) return FALSE;
        if (level == 2 && Owns(printer)) PoseAsConnection<PRINTER_INFO_2W>(buffer, name_);
        if (level == 4 && Owns(printer)) PoseAsConnection<PRINTER_INFO_4W>(buffer, name_);
        return TRUE;
    };
    const auto listPorts = [](auto previous, wchar_t* server, auto... rest) {
        // A null server means the local machine, whose ports are listed for kPrintServer.
        return previous(zt::TextOrEmpty(server) == kPrintServer ? nullptr : server, rest...);
    };
    redirections_.push_back(REDIRECT_IMPORT(OpenPrinterW, open));
    redirections_.push_back(REDIRECT_IMPORT(GetPrinterW, get));
    redirections_.push_back(REDIRECT_IMPORT(EnumPortsW, listPorts));
}

// Wine numbers the jobs of every process from 1, so two processes that print at once would share a spool file.
void SpoolerSupplement::TakeTurnsWithJobs() {
    const auto start = [this](auto previous, HANDLE printer, auto... rest) {
        WaitForSingleObject(jobMutex_.get(), INFINITE);
        // Holds the mutex from here on: if no job starts, it is released on return, otherwise the
        // map keeps it until the job ends. A mutex belongs to the thread that took it, so that
        // thread must also end the job.
        Turn turn(jobMutex_.get());
        const DWORD job = previous(printer, rest...);
        if (job) openJobs_[printer] = std::move(turn);
        return job;
    };
    const auto end = [this](auto previous, HANDLE printer) {
        // The extracted turn lives until `previous` has returned, so the next process starts only
        // after this job has ended. When ClosePrinter follows EndDocPrinter, there is nothing left
        // to extract.
        const auto turn = openJobs_.extract(printer);
        return previous(printer);
    };
    redirections_.push_back(REDIRECT_IMPORT(StartDocPrinterW, start));
    redirections_.push_back(REDIRECT_IMPORT(EndDocPrinter, end));
    redirections_.push_back(REDIRECT_IMPORT(ClosePrinter, end));
}

}  // namespace host
