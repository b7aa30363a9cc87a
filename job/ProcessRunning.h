#pragma once

// Whether the process with that id still runs on this machine: what the lock file, the
// recovery copies and the safe saving's temporary files all ask before they take over what
// another run left behind. Only the system's "no such process" counts as gone (a process of
// another user answers "not permitted" and runs); 0, negative and out-of-range ids name no
// process.
bool ProcessRunning(long pid);
