#pragma once

#include <functional>

// Work of the core that can take seconds on a very large order (reading a job file of
// 100,000 entries). The GUI runs it away from the window's thread behind a progress window,
// so that the program never stops answering; the command-line tool and the tests run it in
// place. The task tells the user nothing itself: whatever it has to say is said by its
// caller once it is done, on the caller's thread.
using TaskRunner = std::function<void(const std::function<void()>& task)>;

inline void RunInPlace(const std::function<void()>& task)
{
    task();
}
