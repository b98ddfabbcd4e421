// The views of the device options page.
#pragma once

#include "pagekit/job_page.h"

namespace zt {

// What the views share: a mode list on top, and values that can be set only while the device is on.
class DeviceTab : public JobTab {
protected:
    static constexpr LONG kOff = 0;

    DeviceTab(JobPage& page, const Device& device, Field mode, LONG modeNotSet)
        : JobTab(page), device_(device), mode_(std::move(mode)), modeNotSet_(modeNotSet) {}

    int LabelWidth(int /*label*/) const override { return 90; }
    // At 144 dpi "mm" needs 33 pixels in the wider of the Tahomas measured.
    int UnitWidth() const override { return 22; }

    virtual void DescribeValues() = 0;
    virtual Choices Modes() const = 0;
    // Corrects the stored mode before the mode list shows it.
    virtual void SettleMode() {}

    bool IsAdjustable() const { return ui.IsAdjustable(device_); }
    DWORD Features() const { return ui.FeaturesOf(device_); }
    bool ModeIsAmong(std::initializer_list<LONG> modes) const;

private:
    void Describe() final;
    bool Allows(int input) const final;
    void Collect() final;

    const Device& device_;
    Field mode_;
    LONG modeNotSet_;
};

class DispenserTab : public DeviceTab {
public:
    explicit DispenserTab(JobPage& page);

private:
    int LabelWidth(int label) const override;
    void DescribeValues() override;
    Choices Modes() const override;
    void SettleMode() override;
};

class CutterTab : public DeviceTab {
public:
    explicit CutterTab(JobPage& page);

private:
    void DescribeValues() override;
    Choices Modes() const override;
    void DescribeOffset();
};

class ScannerTab : public DeviceTab {
public:
    explicit ScannerTab(JobPage& page);

private:
    void DescribeValues() override;
    Choices Modes() const override;
};

class ApplicatorTab : public DeviceTab {
public:
    explicit ApplicatorTab(JobPage& page);

private:
    bool HandleCommand(int control, WORD code) override;
    void DescribeValues() override;
    Choices Modes() const override;
    void DescribeTimes();
    void AddTime(Caption label, int edit, int unit, DWORD& value, DWORD ApplicatorParam::* limits,
                 Live<bool> applies = true);
};

}  // namespace zt
