// The fonts page's tab that explains the commands which a document may write in the command font.
#pragma once

#include "pagekit/job_page.h"

namespace zt {

class InlineCommandsTab : public JobTab {
public:
    using JobTab::JobTab;

private:
    void Describe() override;
};

}  // namespace zt
