// Pages and tabs of the printer-settings sheet. They edit the printer's parameters.
#pragma once

#include "model/printer_param_store.h"
#include "model/rights.h"
#include "pagekit/page.h"
#include "records/model_flags.h"

namespace zt {

class PrinterPage : public Page {
public:
    // All printer pages need the right to manage the printer, and store on every Apply.
    PrinterPage(HWND window, DEVICE_OPTIONS_UI& context, PageOptions options)
        : Page(window, *context.pPrinterUI, ForPrinterSheet(std::move(options))),
          context(context),
          ui(*context.pPrinterUI) {}

    DEVICE_OPTIONS_UI& context;
    PRINTER_UI& ui;

protected:
    bool Store() override { return SavePrinterParam(ui.param, ui.Printer(), ui.PrinterName()); }

private:
    static PageOptions ForPrinterSheet(PageOptions options) {
        options.right = DRUCKER_VERWALTEN;
        options.storing = Storing::OnEveryApply;
        return options;
    }
};

class PrinterTab : public Tab {
public:
    explicit PrinterTab(PrinterPage& page) : Tab(page), context(page.context), ui(page.ui), param(page.ui.param) {}

protected:
    DEVICE_OPTIONS_UI& context;
    PRINTER_UI& ui;
    PrinterParam& param;
};

template <class P>
LONG_PTR AddPrinterPage(const PROPSHEETUI_INFO& info, DEVICE_OPTIONS_UI& context, const PageTemplate& page) {
    return AddPage(info, *context.pPrinterUI, page, Page::Proc<P, DEVICE_OPTIONS_UI>, &context);
}

}  // namespace zt
