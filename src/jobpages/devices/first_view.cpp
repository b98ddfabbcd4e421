/*
 * Tests dispenser, cutter, scanner and applicator in this order and returns the first that passes,
 * where an active device can rule out another.
 */
#include "jobpages/devices/first_view.h"

#include "records/printer_records.h"

namespace zt {

DeviceView FirstDeviceView(DWORD dwAusstattung, const ZT_DEVMODE& dm) {
    const bool dispenser = dwAusstattung & kDispenserBits.mounted;
    const bool cutter = dwAusstattung & kCutterBits.mounted;
    const bool applicator = dwAusstattung & kApplicatorBits.mounted;
    const bool dispensing = dispenser && dm.dispenser_dwMode > 0 && dm.dispenser_dwMode < kDispenserModeNotSet;
    const bool cutting = cutter && dm.cutter_dwMode > 0 && dm.cutter_dwMode < kCutterModeNotSet;
    const bool applying = applicator && dm.applicator_dwMode > 0;

    // With the dispenser at 0, an active applicator and neither cutter nor scanner, this test
    // fails and the applicator's view is returned.
    if (dispenser && !cutting && !(applying && dm.dispenser_dwMode == 0)) return kDispenserView;
    if (cutter && !dispensing && !applying) return kCutterView;
    if (dwAusstattung & kScannerBits.mounted) return kScannerView;
    if (applicator && (!cutting || dispensing)) return kApplicatorView;
    // Reached, for example, when cutter and applicator are both active without dispenser or
    // scanner.
    return kNoDeviceView;
}

}  // namespace zt
