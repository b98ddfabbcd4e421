// A whole devmode as UNIDRV makes it: the public part, UNIDRV's own block, and the plug-in's block at the end.
#pragma once

#include <span>

#include "host/plugin.h"
#include "host/sample_printer.h"
#include "platform/bytes.h"

namespace host {

class JobDevmode {
public:
    // The defaults of the driver and of the plug-in. Throws when the plug-in refuses its share.
    JobDevmode(const Plugin& plugin, const SamplePrinter& printer);

    // Takes over the public fields that `input` marks as set, then lets the plug-in merge.
    HRESULT Merge(JobDevmode input);

    // Merges the devmode that the spooler keeps for this user, if there is one of this layout.
    void MergeUserDefault();

    DEVMODEW& publicPart() { return *reinterpret_cast<DEVMODEW*>(bytes_.data()); }
    std::span<BYTE> privatePart();
    const zt::Bytes& bytes() const { return bytes_; }

private:
    void SetPublicDefaults();
    zt::OEMDMPARAM Param() const;

    const Plugin* plugin_;
    const SamplePrinter* printer_;
    zt::Bytes bytes_;
};

}  // namespace host
