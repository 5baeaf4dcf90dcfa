#pragma once
// The queue-status probe: what the print scheduler answered to the last job
// handed over on this thread.
#include <QString>

namespace krivel {

// The scheduler's refusal of the last job (empty when it took the job, or when
// no scheduler library is loaded).
QString lastQueueRefusal();

} // namespace krivel
