#pragma once
// Opens the save on a thread of its own while the content loads. A first scene that reads the
// save at once (a kitchen its level's stars, the start screen the player) would otherwise wait
// for it after the content: on a first start a dozen disk syncs in a row. wait() (or the end
// of the object) joins the thread, so the save's state is settled before anything reads it;
// DBConnection::Database() itself holds a lock while the file opens.
#include <thread>

namespace zampira::app {

class SaveOpening {
public:
    explicit SaveOpening(bool wanted);
    ~SaveOpening() { wait(); }
    SaveOpening(const SaveOpening&) = delete;
    SaveOpening& operator=(const SaveOpening&) = delete;
    void wait();

private:
    std::thread m_thread;
};

}  // namespace zampira::app
