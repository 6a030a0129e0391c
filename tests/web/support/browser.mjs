// Headless Chromium for the page's tests and figures: started over its DevTools pipe with a
// profile of its own, one tab seen as a phone held sideways, and what the page and the game
// can be asked through it.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';

import { Cdp } from './cdp.mjs';

export const PHONE = { width: 915, height: 412, deviceScaleFactor: 1 };

export function fail(message) {
  console.error('FAIL: ' + message);
  process.exitCode = 1;
  throw new Error(message);
}
export function check(condition, message) { if (!condition) fail(message); }
// The value after `--name` on a tool's command line, or the fallback.
export function commandOption(argv, name, fallback) {
  const i = argv.indexOf(name);
  return i >= 0 ? argv[i + 1] : fallback;
}
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export function findChromium() {
  for (const name of [process.env.CHROMIUM, 'chromium', 'chromium-browser', 'google-chrome']) {
    if (!name) continue;
    const found = spawnSync('sh', ['-c', `command -v ${JSON.stringify(name).slice(1, -1)}`], { encoding: 'utf8' });
    if (found.status === 0 && found.stdout.trim()) return found.stdout.trim();
  }
  return null;
}

// paced: frames at the browser's own pace (about 60 a second) instead of as fast as they come.
export async function launch(chromium, profile, { paced = false } = {}) {
  const args = [
    '--headless', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
    '--no-first-run', '--no-default-browser-check', '--disable-extensions', '--mute-audio',
    '--enable-unsafe-swiftshader',
    '--autoplay-policy=document-user-activation-required', `--window-size=${PHONE.width},${PHONE.height}`,
    // Uncapped, the frame rate measures what the game and software WebGL can do.
    ...(paced ? [] : ['--disable-gpu-vsync', '--disable-frame-rate-limit']),
    // Nothing but the page's own server: no component updates, no background fetches.
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    'about:blank',
  ];
  // Chromium refuses to start its sandbox as root (CI runs as root); the page is our own.
  if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
  const child = spawn(chromium, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (d) => { stderr += d; });
  const cdp = new Cdp(child.stdio[3], child.stdio[4]);
  try {
    await cdp.send('Browser.getVersion', {}, undefined, 30000);
  } catch (e) {
    child.kill('SIGKILL');
    return { error: `${e.message}\n${stderr.slice(-2000)}` };
  }
  return { child, cdp, stderr: () => stderr };
}

// Ends the browser and waits until it and its helper processes have gone, so that its profile
// folder can be removed: asked to close first, killed if it has not after 10 s.
export async function close(child, cdp) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  const exited = new Promise((r) => child.once('exit', r));
  const timer = setTimeout(() => child.kill('SIGKILL'), 10000);
  if (cdp) cdp.send('Browser.close', {}, undefined, 10000).catch(() => child.kill('SIGKILL'));
  else child.kill('SIGKILL');
  await exited;
  clearTimeout(timer);
}

// Removes a browser profile folder; a helper process that outlived the browser may still be
// writing to it for a moment.
export async function removeProfile(folder) {
  for (let attempt = 0; ; ++attempt) {
    try {
      fs.rmSync(folder, { recursive: true, force: true });
      return;
    } catch (e) {
      if (attempt >= 50) throw e;
      await sleep(200);
    }
  }
}

// One tab, seen as a phone held sideways.
export async function openPage(cdp) {
  const { targetInfos } = await cdp.send('Target.getTargets');
  const page = targetInfos.find((t) => t.type === 'page');
  const { sessionId } = await cdp.send('Target.attachToTarget', { targetId: page.targetId, flatten: true });
  const s = (method, params) => cdp.send(method, params, sessionId);
  await s('Page.enable');
  await s('Runtime.enable');
  await s('Network.enable');
  await s('Network.setCacheDisabled', { cacheDisabled: true });
  await s('Emulation.setDeviceMetricsOverride', {
    ...PHONE, mobile: true, screenOrientation: { type: 'landscapePrimary', angle: 90 },
  });
  await s('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  // A headless tab never has the focus a phone's open page has; without it the game pauses.
  await s('Emulation.setFocusEmulationEnabled', { enabled: true });
  return { sessionId, s };
}

export async function evaluate(s, expression) {
  const r = await s('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
  if (r.exceptionDetails) throw new Error(`page script failed: ${expression}: ${r.exceptionDetails.text}`);
  return r.result.value;
}
export const probe = async (s, fn, ...args) => JSON.parse(await evaluate(s,
  `Module.ccall(${JSON.stringify(fn)}, 'string', ${JSON.stringify(args.map(() => 'string'))}, ${JSON.stringify(args)})`));
export const gameState = (s) => evaluate(s,
  `typeof Module !== 'undefined' && Module.calledRun ? JSON.parse(Module.ccall('zampira_probe_state', 'string')) : null`);

export async function waitFor(what, seconds, test) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const v = await test();
    if (v) return v;
    if (Date.now() > end) fail(`gave up waiting ${seconds} s for ${what}`);
    await sleep(50);
  }
}

// The game's first frame drawn after Page.navigate (the page's own clock in the state).
export const firstFrame = (s, seconds = 60) => waitFor('the first frame', seconds, async () => {
  const st = await gameState(s).catch(() => null);
  return st && st.frames > 0 ? st : null;
});

// When the page's parts had arrived and were ready, in ms since it was opened.
export const pageTimes = (s) => evaluate(s, `(() => { const t = Module.zampiraTimes, out = {};
  for (const k in t) out[k] = Math.round(t[k]);
  for (const e of performance.getEntriesByType('resource')) out[e.name.split('/').pop() + 'Loaded'] = Math.round(e.responseEnd);
  return out; })()`);

// A finger on the canvas: down and up at the object's place, as a player's tap.
export async function touch(s, x, y) {
  const point = { x: x / PHONE.deviceScaleFactor, y: y / PHONE.deviceScaleFactor, id: 1 };
  await s('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await sleep(40);
  await s('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
export async function tapObject(s, objectPath) {
  const at = await probe(s, 'zampira_probe_where', objectPath);
  if (at.error) return false;
  await touch(s, at.x, at.y);
  return true;
}
