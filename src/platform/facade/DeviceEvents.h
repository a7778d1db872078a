#pragma once

namespace quorrix {

void SNSFunction_onPhoneUpdateLocation(double latitude, double longitude);
/// Shows the players near the last reported location.
void SNSFunction_onPhoneShaked();

}  // namespace quorrix
