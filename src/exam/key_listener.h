#pragma once

// The exam's letter keys as the sitting sees them: heard from the paper's first page
// until it is submitted, never while a message of the exam is up.
class KeyListener {
public:
    virtual ~KeyListener() = default;

    // Counts the installs of the whole program; the first one starts listening.
    virtual void install() = 0;
    // For good: the paper was submitted or the window closes. The count starts again.
    virtual void remove() = 0;

    // Keeps a message's keys away from the exam: nothing is heard while one lives.
    class Pause {
    public:
        explicit Pause(KeyListener& keys)
            : keys_(keys)
        {
            keys_.pause();
        }
        ~Pause() { keys_.resume(); }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        KeyListener& keys_;
    };

protected:
    virtual void pause() = 0;
    virtual void resume() = 0;
};
