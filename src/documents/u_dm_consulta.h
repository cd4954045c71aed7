// The consultation's data module lives with the consultation screens.
#pragma once

#include "consultation/u_dm_consulta.h"
