// How fast the page shows its first frame: each run starts Chromium with a fresh profile, opens
// the page, waits for the game's first frame, then reloads it once (same profile: the browser's
// GPU side is warm, the save is in IndexedDB). Prints each run's figures and the median.
// With --profile FILE.cpuprofile the first run records the main thread's CPU profile from the
// navigation to the first frame and prints where the time went (wasm function names need a
// build linked with --profiling-funcs).
//
// usage: node tests/web/startup.mjs BUILD_WEB_DIR [--runs N] [--query 'scene=Caribe&seed=7'] [--profile FILE] [--page NAME.html]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { close, commandOption, findChromium, removeProfile, firstFrame, launch, openPage, pageTimes } from './support/browser.mjs';
import { serveFolder } from './support/serve.mjs';

const argv = process.argv.slice(2);
const option = (name, fallback) => commandOption(argv, name, fallback);
const buildDir = path.resolve(argv[0] || 'build-web');
const runs = Number(option('--runs', '3'));
const query = option('--query', 'scene=Caribe&seed=7');
const profileFile = option('--profile', null);
const page = option('--page', 'zampira.html');

// Self time per function, the largest first.
function summarise(profile, top = 30) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const self = new Map();
  profile.samples.forEach((id, i) => {
    const f = byId.get(id).callFrame;
    const name = `${f.functionName || '(anonymous)'} ${path.basename(f.url || '')}`.trim();
    self.set(name, (self.get(name) || 0) + (profile.timeDeltas[i] || 0));
  });
  const total = [...self.values()].reduce((a, b) => a + b, 0);
  console.log(`profile: ${(total / 1000).toFixed(0)} ms sampled`);
  for (const [name, us] of [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, top))
    console.log(`  ${(us / 1000).toFixed(0).padStart(6)} ms ${(us * 100 / total).toFixed(1).padStart(5)}%  ${name.slice(0, 110)}`);
}

const chromium = findChromium();
if (!chromium) {
  console.log('SKIP: no Chromium found');
  process.exit(0);
}
const server = await serveFolder(buildDir);
const url = `http://127.0.0.1:${server.port}/${page}?${query}`;
const results = [];
try {
  for (let run = 0; run < runs; ++run) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zampira-web-startup-'));
    const browser = await launch(chromium, profile);
    if (browser.error) throw new Error(browser.error);
    try {
      const { s } = await openPage(browser.cdp);
      const profiling = profileFile && run === 0;
      if (profiling) {
        await s('Profiler.enable');
        await s('Profiler.setSamplingInterval', { interval: 200 });
        await s('Profiler.start');
      }
      await s('Page.navigate', { url });
      const first = await firstFrame(s);
      if (profiling) {
        const { profile: p } = await s('Profiler.stop');
        fs.writeFileSync(profileFile, JSON.stringify(p));
        summarise(p);
      }
      const times = await pageTimes(s);
      // Page.navigate answers once the new page has replaced the old one (Page.reload at once).
      await s('Page.navigate', { url });
      const again = await firstFrame(s);
      const reloadTimes = await pageTimes(s);
      const r = { firstFrameMs: Math.round(first.firstFrameAt), scene: first.scene, times,
                  reloadFirstFrameMs: Math.round(again.firstFrameAt), reloadTimes };
      results.push(r);
      console.log(`run ${run + 1}: ${JSON.stringify(r)}`);
    } finally {
      await close(browser.child, browser.cdp);
      await removeProfile(profile);
    }
  }
} finally {
  server.close();
}
const median = (xs) => xs.sort((a, b) => a - b)[Math.floor(xs.length / 2)];
console.log(`first frame (fresh profile) ms: ${results.map((r) => r.firstFrameMs).join(', ')}; median ${median(results.map((r) => r.firstFrameMs))}`);
console.log(`first frame (reload) ms: ${results.map((r) => r.reloadFirstFrameMs).join(', ')}; median ${median(results.map((r) => r.reloadFirstFrameMs))}`);
