#pragma once

// The facade: every service of the phone and of outside companies that game code may use.
// What the Java side does not offer answers 0, false or no text, or does nothing.

#include "platform/facade/Analytics.h"
#include "platform/facade/Calendar.h"
#include "platform/facade/Commands.h"
#include "platform/facade/Commerce.h"
#include "platform/facade/Configuration.h"
#include "platform/facade/Device.h"
#include "platform/facade/DeviceEvents.h"
#include "platform/facade/Services.h"
#include "platform/facade/Social.h"
#include "platform/facade/Storage.h"
