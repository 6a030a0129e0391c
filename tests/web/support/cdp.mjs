// A Chromium DevTools protocol client over --remote-debugging-pipe: JSON messages separated by
// a NUL byte, written to the browser's fd 3, read from its fd 4. Sessions are "flattened":
// commands and events of a tab carry its sessionId.
export class Cdp {
  constructor(toBrowser, fromBrowser) {
    this.out = toBrowser;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Set();
    let buffer = '';
    fromBrowser.setEncoding('utf8');
    fromBrowser.on('data', (chunk) => {
      buffer += chunk;
      let end;
      while ((end = buffer.indexOf('\0')) >= 0) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        this.dispatch(message);
      }
    });
    fromBrowser.on('close', () => {
      for (const { reject } of this.pending.values()) reject(new Error('the browser closed its DevTools pipe'));
      this.pending.clear();
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      if (!waiting) return;
      this.pending.delete(message.id);
      clearTimeout(waiting.timer);
      if (message.error) waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      else waiting.resolve(message.result);
      return;
    }
    for (const l of this.listeners) if (l.sessionId === message.sessionId) l.fn(message.method, message.params);
  }

  // A command; rejects on the browser's error or after `timeoutMs` without an answer.
  send(method, params = {}, sessionId = undefined, timeoutMs = 60000) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.pending.delete(id);
        reject(new Error(`${method}: no answer from the browser in ${timeoutMs / 1000} s`));
      }, timeoutMs);
      this.pending.set(id, { resolve, reject, timer, method });
      this.out.write(JSON.stringify(message) + '\0');
    });
  }

  // Events of one session; returns a function that stops listening.
  on(sessionId, fn) {
    const l = { sessionId, fn };
    this.listeners.add(l);
    return () => this.listeners.delete(l);
  }
}
