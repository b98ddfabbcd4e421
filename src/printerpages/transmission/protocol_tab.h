// The transmission page's tab for the framing characters and the switches of the protocol.
#pragma once

#include "printerpages/transmission/transmission_tab.h"

namespace zt {

class ProtocolTab : public TransmissionTab {
public:
    using TransmissionTab::TransmissionTab;

    // Tells the label software what this tab's lists show; a value that they do not show is left out.
    void MirrorInto(ETIQUOR_PARAM& record) const;

private:
    void Describe() override;

    std::vector<Choice> StartStopZeichenListe() const;
    void FitFramingList() const;
    void AskForOwnFraming();
    bool HasOwnCharacters() const { return settings.cOwnSoh && settings.cOwnEtb; }
    bool Supports(DWORD flag) const { return param.SuppFeatures[FEATURE_INTERFACE] & flag; }
    bool IsProtocolFixed() const { return ui.HasOption(DEVICE_OPTION_PROTOCOL_FIXED); }
};

}  // namespace zt
