// The label's form and orientation, which live in the private devmode and are repeated in the public one, in UNIDRV's
// option items and in the registry.
#pragma once

#include "jobpages/layout/form_matching.h"
#include "pagekit/sheet_records.h"

namespace zt {

class PaperSettings {
public:
    // Fills in what the private devmode lacks.
    explicit PaperSettings(DOCUMENT_UI& ui);
    PaperSettings(const PaperSettings&) = delete;

    // The private devmode's id and size, under the name that most likely belongs to them.
    Form Current() const;
    LabelSize Size() const;
    LabelSize PublicSize() const;
    std::wstring PublicFormName() const;

    // Writes the private devmode, which keeps its size when the form has none. False when that changed nothing.
    bool Take(const Form& form);

    // Repeats the private devmode's values in all other places.
    // `writer` takes the printer data; NULL for a connection.
    void Publish(HANDLE writer);
    void ForgetChanges();

    bool bOrientChanged = false;  // since the last Apply

private:
    std::wstring GetRegistry_FormName() const;
    void PublishFormName(const std::wstring& name, HANDLE writer);
    void UpdateOptionItems();
    void CopyToPublicDevmode();

    DOCUMENT_UI& ui_;
    SHORT_DEVMODE& label_;
    DEVMODEW noPublicDm_{};
    DEVMODEW& publicDm_;
    std::optional<std::wstring> changedForm_;  // since the last Apply
};

}  // namespace zt
