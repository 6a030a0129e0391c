// The busy kitchen's frame rate: opens a kitchen straight away (?scene=Caribe), lets the
// automatic cook play it by touch, and counts the frames drawn over a stretch of the game with
// customers seated and dishes on the stoves. Figures, not pass/fail.
//
// usage: node tests/web/busy.mjs BUILD_WEB_DIR [--seconds 8] [--paced] [--runs N] [--profile FILE] [--log FILE]
//   --paced: the browser's own frame pacing (about 60 a second); otherwise uncapped.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {
  close, commandOption, findChromium, firstFrame, gameState, launch, openPage, probe, removeProfile, sleep,
  tapObject,
} from './support/browser.mjs';
import { serveFolder } from './support/serve.mjs';

const argv = process.argv.slice(2);
const option = (name, fallback) => commandOption(argv, name, fallback);
const buildDir = path.resolve(argv[0] || 'build-web');
const seconds = Number(option('--seconds', '8'));
const runs = Number(option('--runs', '1'));
const paced = argv.includes('--paced');
const profileFile = option('--profile', null);
const logFile = option('--log', null);

// CPU time (ms) used so far by the browser's processes of one kind (gpu-process, renderer),
// read from /proc: a figure less swayed by the machine's other work than frames a second.
function cpuMsOf(rootPid, type) {
  const clock = 100;  // USER_HZ on Linux
  let total = 0;
  const walk = (pid) => {
    let cmd = '', stat = '';
    try {
      cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    } catch { return; }
    if (cmd.includes(`--type=${type}`)) {
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      total += (Number(f[11]) + Number(f[12])) * 1000 / clock;
    }
    let children = '';
    try { children = fs.readFileSync(`/proc/${pid}/task/${pid}/children`, 'utf8'); } catch { return; }
    for (const c of children.trim().split(/\s+/).filter(Boolean)) walk(c);
  };
  walk(rootPid);
  return total;
}

// The cook's next taps, made as touches when their game time comes.
async function cookFor(s, ms, during) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    for (const t of await probe(s, 'zampira_probe_cook')) {
      while ((await gameState(s)).time < t.at && Date.now() < end) await sleep(20);
      await tapObject(s, t.tap);
    }
    if (during) await during();
    await sleep(60);
  }
}

const chromium = findChromium();
if (!chromium) {
  console.log('SKIP: no Chromium found');
  process.exit(0);
}
const server = await serveFolder(buildDir);
const url = `http://127.0.0.1:${server.port}/zampira.html?scene=Caribe&seed=7`;
const figures = [];
try {
  for (let run = 0; run < runs; ++run) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zampira-web-busy-'));
    const browser = await launch(chromium, profile, { paced });
    if (browser.error) throw new Error(browser.error);
    try {
      const { s, sessionId } = await openPage(browser.cdp);
      const lines = [];
      browser.cdp.on(sessionId, (method, params) => {
        if (method === 'Runtime.consoleAPICalled') lines.push(params.args.map((a) => a.value ?? '').join(' '));
      });
      await s('Page.navigate', { url });
      await firstFrame(s);
      await cookFor(s, 4000);  // customers come in, the first dishes go on the stoves
      const pid = browser.child.pid;
      const from = { at: Date.now(), st: await gameState(s), gpu: cpuMsOf(pid, 'gpu-process'), page: cpuMsOf(pid, 'renderer') };
      if (profileFile) {
        await s('Profiler.enable');
        await s('Profiler.start');
      }
      await cookFor(s, seconds * 1000);
      const st = await gameState(s);
      if (profileFile) fs.writeFileSync(profileFile, JSON.stringify((await s('Profiler.stop')).profile));
      const frames = st.frames - from.st.frames;
      const f = { fps: Math.round(frames * 10000 / (Date.now() - from.at)) / 10,
                  frameWorkMs: Math.round((st.workMs - from.st.workMs) * 100 / frames) / 100,
                  gpuCpuMsPerFrame: Math.round((cpuMsOf(pid, 'gpu-process') - from.gpu) * 100 / frames) / 100,
                  pageCpuMsPerFrame: Math.round((cpuMsOf(pid, 'renderer') - from.page) * 100 / frames) / 100,
                  served: st.figures.customersServed || 0 };
      figures.push(f);
      if (logFile) fs.writeFileSync(logFile, lines.join('\n') + '\n');
      console.log(`run ${run + 1}${paced ? ' (paced)' : ''}: ${JSON.stringify(f)}`);
    } finally {
      await close(browser.child, browser.cdp);
      await removeProfile(profile);
    }
  }
} finally {
  server.close();
}
const fps = figures.map((f) => f.fps).sort((a, b) => a - b);
console.log(`busy kitchen fps${paced ? ' (paced)' : ''}: ${fps.join(', ')}; median ${fps[Math.floor(fps.length / 2)]}`);
