'use strict';

// A local S3-compatible server for the upload test: s3rver on 127.0.0.1 with a free port, one bucket, and
// a log of every request. Usage: node s3-test-server.js DATA_DIR BUCKET LOG_FILE
// Prints "port N" once it listens; stops on SIGTERM or SIGINT.
//
// Log lines, in the order things happen: "begin METHOD PATH" when a request arrives and
// "end METHOD PATH STATUS" when its answer is sent, so the test can tell that one request finished
// before another started.
//
// s3rver writes an object's content into place while it receives it; a real object store makes a new
// object visible only when its upload is complete. PUTs are therefore written under a scratch name and
// renamed into place, so readers see the old object or the new one, never a partial one.

const fs = require('fs');
const path = require('path');
const S3rver = require('s3rver');

const [dataDir, bucket, logFile] = process.argv.slice(2);
if (!dataDir || !bucket || !logFile) {
    process.stderr.write('usage: node s3-test-server.js DATA_DIR BUCKET LOG_FILE\n');
    process.exit(2);
}

const log = fs.openSync(logFile, 'a');
const writeLog = line => fs.writeSync(log, line + '\n');

function makePutsAtomic(store) {
    const put = store.putObject.bind(store);
    let scratch = 0;
    store.putObject = async object => {
        const staged = { ...object, bucket: '.scratch', key: String(++scratch) };
        const result = await put(staged);
        // Checksum and headers first, the content last: the rename of the content publishes the object.
        for (const resource of ['object.md5', 'metadata.json', 'object']) {
            const target = store.getResourcePath(object.bucket, object.key, resource);
            fs.mkdirSync(path.dirname(target), { recursive: true });
            fs.renameSync(store.getResourcePath(staged.bucket, staged.key, resource), target);
        }
        return result;
    };
}

async function main() {
    const server = new S3rver({
        address: '127.0.0.1',
        port: 0,
        silent: true,
        directory: dataDir,
        vhostBuckets: false,
        configureBuckets: [{ name: bucket }],
    });
    makePutsAtomic(server.store);
    const address = await server.run();
    server.httpServer.on('request', (request, response) => {
        writeLog(`begin ${request.method} ${request.url}`);
        response.on('finish', () => writeLog(`end ${request.method} ${request.url} ${response.statusCode}`));
    });
    // Nothing is kept after a stop: exit at once instead of waiting for idle keep-alive connections.
    process.on('SIGTERM', () => process.exit(0));
    process.on('SIGINT', () => process.exit(0));
    process.stdout.write(`port ${address.port}\n`);
}

main().catch(error => {
    process.stderr.write(`s3-test-server: ${error.stack || error}\n`);
    process.exit(1);
});
