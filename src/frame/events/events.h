#pragma once

// The bus and every record that travels on it.

#include "frame/events/app_events.h"
#include "frame/events/economy_events.h"
#include "frame/events/global_event_service.h"
#include "frame/events/picture_events.h"
#include "frame/events/screen_events.h"
