// A small client of the browser's DevTools protocol over a pipe: the browser
// is started with --remote-debugging-pipe and reads commands on its file
// descriptor 3 and answers on 4, each message JSON ended by a NUL byte.
import { spawn } from 'node:child_process';

export class DevTools {
  // Starts `browser` with `args`; `onExit` hears when it ends early.
  constructor(browser, args) {
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.stderr = '';
    this.child = spawn(browser, [...args, '--remote-debugging-pipe'],
                       { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    this.child.stderr.on('data', (d) => { this.stderr = (this.stderr + d).slice(-4000); });
    this.exited = new Promise((ok) => this.child.once('exit', (code, signal) => ok({ code, signal })));
    this.exited.then(({ code, signal }) => {
      for (const { fail } of this.pending.values()) fail(new Error(`the browser ended (${signal || code})`));
      this.pending.clear();
    });
    this.out = this.child.stdio[3];
    let buffer = Buffer.alloc(0);
    this.child.stdio[4].on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      for (let end; (end = buffer.indexOf(0)) >= 0;) {
        const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
        buffer = buffer.subarray(end + 1);
        this.receive(message);
      }
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.pending.get(message.id);
      if (!call) return;
      this.pending.delete(message.id);
      if (message.error) call.fail(new Error(`${call.method}: ${message.error.message}`));
      else call.ok(message.result);
      return;
    }
    for (const listen of this.listeners) listen(message);
  }

  // Sends one command, to the browser or (with `session`) to one page.
  send(method, params = {}, session = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (session) message.sessionId = session;
    return new Promise((ok, fail) => {
      this.pending.set(id, { ok, fail, method });
      this.out.write(JSON.stringify(message) + '\0');
    });
  }

  on(listen) { this.listeners.push(listen); }

  // A new page, attached: returns its session.
  async openPage(url = 'about:blank') {
    const { targetId } = await this.send('Target.createTarget', { url });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    return { targetId, session: sessionId };
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((ok) => setTimeout(ok, 2000))]);
    } catch {
      // Already gone.
    }
    const ended = await Promise.race([this.exited, new Promise((ok) => setTimeout(() => ok(null), 3000))]);
    if (!ended) this.child.kill('SIGKILL');
  }
}
