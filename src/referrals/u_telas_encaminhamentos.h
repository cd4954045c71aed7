// The referral area's screens: the code-table registers of referrals, the
// referral search, and the blocked-referral and blocked-procedure dialogs handed
// to the shared data module's post rules.
#pragma once

namespace vel {

void RegistraTelasEncaminhamentos();

}  // namespace vel
