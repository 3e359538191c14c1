// Paints the globe's Earth texture from Natural Earth land polygons (public domain), as shipped in
// TopoJSON by the npm package `world-atlas`. Run it once when the picture should change; the game only
// reads the PNG it writes and never needs node or npm. See tools/earth/README.md.
//
//   node tools/earth/make_earth.mjs --modules DIR [--scale 50m] [--width 4096] [--out assets/earth/earth.png]
//
// DIR is a node_modules folder holding world-atlas and topojson-client (installed outside the repository).
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const args = Object.fromEntries(
    process.argv.slice(2).reduce((pairs, value, index, all) => {
        if (value.startsWith('--')) pairs.push([value.slice(2), all[index + 1]]);
        return pairs;
    }, []));
if (!args.modules) {
    console.error('usage: node tools/earth/make_earth.mjs --modules NODE_MODULES_DIR [--scale 50m] [--width 4096] [--out FILE]');
    process.exit(2);
}
const require = createRequire(path.resolve(args.modules) + '/');
const topojson = require('topojson-client');
const scale = args.scale ?? '50m';
const topology = JSON.parse(fs.readFileSync(require.resolve(`world-atlas/land-${scale}.json`), 'utf8'));
const land = topojson.feature(topology, topology.objects.land);
const width = Number(args.width ?? 4096);
const height = width / 2;
const out = args.out ?? 'assets/earth/earth.png';

// Coverage of land per pixel, 4 x 4 samples each (equirectangular: x from 180 W, y from 90 N).
const SUB = 4;
const coverage = new Float32Array(width * height);
const rings = [];
for (const feature of land.features) {
    const geometry = feature.geometry;
    const polygons = geometry.type === 'Polygon' ? [geometry.coordinates] : geometry.coordinates;
    for (const polygon of polygons) for (const ring of polygon) rings.push(ring);
}
// Rings may cross the antimeridian. Each ring's longitudes are made continuous; a ring that winds once
// round a pole (Antarctica) is closed along that pole; then the ring is drawn at -360, 0 and +360 degrees
// so every part of it lands on the map. Edges are in sub-sample space; even-odd filling handles holes
// (lakes, seas inside land) in one pass.
const edges = [];
for (const ring of rings) {
    const points = [];
    let shift = 0;
    for (let i = 0; i < ring.length; ++i) {
        if (i > 0) {
            const step = ring[i][0] - ring[i - 1][0];
            if (step > 180) shift -= 360;
            else if (step < -180) shift += 360;
        }
        points.push([ring[i][0] + shift, ring[i][1]]);
    }
    const first = points[0], last = points[points.length - 1];
    if (Math.abs(last[0] - first[0]) > 180) {
        const pole = points.reduce((sum, p) => sum + p[1], 0) < 0 ? -90 : 90;
        points.push([last[0], pole], [first[0], pole], first);
    }
    for (const offset of [-360, 0, 360]) {
        for (let i = 0; i + 1 < points.length; ++i) {
            const [lon0, lat0] = points[i];
            const [lon1, lat1] = points[i + 1];
            const x0 = (lon0 + offset + 180) / 360 * width * SUB, y0 = (90 - lat0) / 180 * height * SUB;
            const x1 = (lon1 + offset + 180) / 360 * width * SUB, y1 = (90 - lat1) / 180 * height * SUB;
            if (y0 !== y1) edges.push(y0 < y1 ? [y0, y1, x0, (x1 - x0) / (y1 - y0)] : [y1, y0, x1, (x0 - x1) / (y0 - y1)]);
        }
    }
}
edges.sort((a, b) => a[0] - b[0]);
let next = 0;
let active = [];
const rowsSub = height * SUB;
for (let sy = 0; sy < rowsSub; ++sy) {
    const y = sy + 0.5;
    while (next < edges.length && edges[next][0] <= y) active.push(edges[next++]);
    active = active.filter((e) => e[1] > y);
    const xs = [];
    for (const e of active) if (e[0] <= y) xs.push(e[2] + (y - e[0]) * e[3]);
    xs.sort((a, b) => a - b);
    const row = Math.floor(sy / SUB) * width;
    for (let k = 0; k + 1 < xs.length; k += 2) {
        const from = Math.max(0, Math.ceil(xs[k] - 0.5));
        const to = Math.min(width * SUB - 1, Math.floor(xs[k + 1] - 0.5));
        for (let sx = from; sx <= to; ++sx) coverage[row + Math.floor(sx / SUB)] += 1 / (SUB * SUB);
    }
}

// A soft halo of shallow water along the coasts: the coverage blurred over about 30 km.
function blur(source, radius) {
    const tmp = new Float32Array(source.length), result = new Float32Array(source.length);
    for (let y = 0; y < height; ++y) {
        let sum = 0;
        for (let x = -radius; x <= radius; ++x) sum += source[y * width + ((x + width) % width)];
        for (let x = 0; x < width; ++x) {
            tmp[y * width + x] = sum / (2 * radius + 1);
            sum += source[y * width + ((x + radius + 1) % width)] - source[y * width + ((x - radius + width) % width)];
        }
    }
    for (let x = 0; x < width; ++x) {
        let sum = 0;
        for (let y = -radius; y <= radius; ++y) sum += tmp[Math.min(height - 1, Math.max(0, y)) * width + x];
        for (let y = 0; y < height; ++y) {
            result[y * width + x] = sum / (2 * radius + 1);
            sum += tmp[Math.min(height - 1, y + radius + 1) * width + x] - tmp[Math.max(0, y - radius) * width + x];
        }
    }
    return result;
}
const radius = Math.max(1, Math.round(width / 1400));
const shallow = blur(blur(coverage, radius), radius);

const mix = (a, b, t) => a.map((v, i) => v + (b[i] - v) * t);
const hex = (value) => [(value >> 16) & 255, (value >> 8) & 255, value & 255];
const DEEP = hex(0x0B3C5D), OPEN = hex(0x1D6FA3), SHALLOW = hex(0x5FC3E4), COAST = hex(0xF4EBD6);
const GREEN = hex(0x7FA65A), DRY = hex(0xC9B37E), ICE = hex(0xF2F6F8);
const raw = Buffer.alloc((width * 3 + 1) * height);
for (let y = 0; y < height; ++y) {
    const lat = 90 - (y + 0.5) / height * 180;
    const absLat = Math.abs(lat);
    // Deserts round the tropics, green elsewhere, ice towards the poles.
    const dryness = Math.max(0, 1 - Math.abs(absLat - 24) / 12);
    const ice = Math.min(1, Math.max(0, (absLat - 62) / 10));
    const landColour = mix(mix(GREEN, DRY, dryness * 0.8), ICE, ice);
    const seaColour = mix(OPEN, DEEP, Math.min(1, absLat / 80));
    raw[y * (width * 3 + 1)] = 0;
    for (let x = 0; x < width; ++x) {
        const c = Math.min(1, coverage[y * width + x]);
        const s = Math.min(1, shallow[y * width + x] * 2.2);
        const sea = mix(seaColour, SHALLOW, s * 0.75);
        // The coast: a pale sand line where land meets the sea.
        const edge = 1 - Math.abs(c - 0.5) * 2;
        const colour = mix(mix(sea, landColour, c), COAST, edge * 0.6);
        const offset = y * (width * 3 + 1) + 1 + x * 3;
        raw[offset] = Math.round(colour[0]);
        raw[offset + 1] = Math.round(colour[1]);
        raw[offset + 2] = Math.round(colour[2]);
    }
}

function crc32(buffer) {
    let crc = ~0;
    for (const byte of buffer) {
        crc ^= byte;
        for (let k = 0; k < 8; ++k) crc = (crc >>> 1) ^ (0xEDB88320 & -(crc & 1));
    }
    return ~crc >>> 0;
}
function chunk(type, data) {
    const length = Buffer.alloc(4), crc = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([length, body, crc]);
}
const header = Buffer.alloc(13);
header.writeUInt32BE(width, 0);
header.writeUInt32BE(height, 4);
header[8] = 8; // bits per channel
header[9] = 2; // RGB
fs.mkdirSync(path.dirname(out), { recursive: true });
fs.writeFileSync(out, Buffer.concat([
    Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]));
console.log(`${out}: ${width} x ${height}, ${fs.statSync(out).size} bytes from land-${scale} (${rings.length} rings)`);
