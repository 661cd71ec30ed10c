#!/usr/bin/env python3
# Writes the seeds of fuzz_house_zone and fuzz_house_forms (run from anywhere).
import os
import struct

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'seeds')


def text(s):
    b = s.encode()
    return b'\x08' + struct.pack('>H', len(b)) + b


def value(v):
    if isinstance(v, bool):
        return b'\x01' + (b'\x01' if v else b'\x00')
    if isinstance(v, int):
        return b'\x04' + struct.pack('>i', v)
    if isinstance(v, float):
        return b'\x07' + struct.pack('>d', v)
    if isinstance(v, str):
        return text(v)
    if isinstance(v, list):
        return b'\x11' + struct.pack('>H', len(v)) + b''.join(value(x) for x in v)
    if isinstance(v, dict):
        return obj(v)
    raise TypeError(v)


def obj(d):
    out = b'\x12' + struct.pack('>H', len(d))
    for k, v in d.items():
        kb = k.encode()
        out += struct.pack('>H', len(kb)) + kb + value(v)
    return out


def req(c, p=None, s=1, t=0):
    r = {'c': c, 's': s, 't': t}
    if p is not None:
        r['p'] = p
    return r


def play(kind, s=1, t=0, **more):
    return req('GAME_PLAY_EVENT', dict({'table_id': '@', 'table_event_type': kind}, **more), s, t)


zone = {
    'games': req('GAMES'),
    'config': req('CONFIG'),
    'user_info': req('USER_INFORMATION'),
    'coins': req('UPDATE_COINS', {'coins': 50}),
    'chips': req('UPDATE_CHIPS'),
    'tournaments': req('TOURNAMENT_LIST'),
    'join_unknown': req('JOIN_TABLE', {'game_id': 'nope'}),
    'two_players_play': {'q': [
        req('JOIN_TABLE', {'game_id': 'pts-p-2-1'}),
        req('JOIN_TABLE', {'game_id': 'pts-p-2-1'}, s=2),
        play('PLAYER_TAKE_SEAT'),
        play('PLAYER_TAKE_SEAT', s=2, t=8000),
        play('CARD_PICKED', is_close_deck=True),
        play('CARD_PICKED', s=2, is_close_deck=False),
        play('GROUP_HAND_CARDS', card_group='[{"id":1,"groupId":0},{"id":2,"groupId":1}]'),
        play('PLAYER_TURN_FINISH', discarded_card='{"id":3}'),
        play('PLAYER_TURN_FINISH', s=2, discarded_card='{"id":40}', t=1000),
        play('REQUEST_MELD_CARD', card_group='[{"id":5,"groupId":2}]'),
        req('SCORE_BOARD', {'table_id': '@'}),
        req('LAST_ROUND_RESULT', {'table_id': '@'}),
        play('PLAYER_DROP', t=5000),
        play('REFRESH_TABLE', s=2),
        req('ON_GOING_GAME_LIST'),
    ]},
    'bots_pool': {'q': [
        req('JOIN_TABLE', {'game_id': 'pool101-p-2-1'}),
        play('PLAYER_TAKE_SEAT', t=20000),
        req('LOGOUT', t=20000),
        req('LOGIN'),
        req('REJOIN_GAME', {'is_accept': True}),
        req('SPLIT', {'table_id': '@', 'is_accept': False}),
        play('PLAYER_LEAVE_TABLE'),
    ]},
    'private_table': {'q': [
        req('CREATE_PRIVATE_TABLE', {'game_id': 'deals-c-2-1'}),
        req('JOIN_PRIVATE_TABLE', {'table_id': '123456'}, s=2),
        req('JOIN_TABLE', {'table_id': '@'}, s=2),
        play('PLAYER_TAKE_SEAT', t=4000),
    ]},
}
os.makedirs(os.path.join(root, 'house_zone'), exist_ok=True)
for name, r in zone.items():
    with open(os.path.join(root, 'house_zone', name), 'wb') as f:
        f.write(obj(r))

boundary = 'XyZ'
kyc = ('--XyZ\r\nContent-Disposition: form-data; name="auth_token"\r\n\r\ntok\r\n'
       '--XyZ\r\nContent-Disposition: form-data; name="aadhar_front_image"; filename="a.jpg"\r\n'
       'Content-Type: image/*\r\n\r\n\xff\xd8\xff\xe0photo\xff\xd9\r\n--XyZ--\r\n')
forms = {
    'login': b'/api/login\napplication/x-www-form-urlencoded\nunique_name=asha&password=secret1',
    'encoded': b'/api/report_a_problem%20?x=1&y=%41\napplication/x-www-form-urlencoded\nmessage=a+b%20c&empty=&flag',
    'query': b'/api/check_for_version_update?current_version=1.0.0&a=%zz\n\n',
    'multipart': b'/api/kyc\nmultipart/form-data; boundary="XyZ"\n' + kyc.encode('latin-1'),
    'multipart_bad': b'/api/kyc\nmultipart/form-data; boundary=XyZ\n--XyZ\r\nname: x\r\n\r\nv\r\n--XyZ',
}
os.makedirs(os.path.join(root, 'house_forms'), exist_ok=True)
for name, data in forms.items():
    with open(os.path.join(root, 'house_forms', name), 'wb') as f:
        f.write(data)
