#include "platform/ui/label.h"
