// The fonts page's tab for the printer variables: the text that each placeholder in a document stands for.
#pragma once

#include <string_view>

#include "pagekit/job_page.h"

namespace zt {

// The variables that not every printer can fill.
struct VariableSupport {
    bool clock = true;
    bool userPrompt = true;
};
VariableSupport VariableSupportOf(std::wstring_view driverName);

class VariablesTab : public JobTab {
public:
    using JobTab::JobTab;

private:
    void Describe() override;

    void DescribeName(int label, Text caption, const wchar_t* name, bool supported = true);
    void DescribeText(int edit, VariableText& text, bool supported = true);
    void DescribeClock(int list, WORD& style, Choices formats, int edit, VariableText& text, bool supported);
};

}  // namespace zt
