// The referral area's dialogs: registered with the session's forms, and the
// blocked-referral and blocked-procedure dialogs handed to the shared data
// module's post rules.
#pragma once

namespace vel {

void RegistraTelasEncaminhamentos();

}  // namespace vel
