// The referral area's screens: the code-table registers of referrals.
#pragma once

namespace vel {

void RegistraTelasEncaminhamentos();

}  // namespace vel
