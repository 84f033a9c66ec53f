# The bus has gone.

@1 station_front night
[wait 0.5] [music off fade]
[tap]
@3 station_front night | ore sigh run handmade | wide
[fade]
[tap]
@4 station_front night | ore sad handmade | wide
靴はよくても、持ち主がだめだった。\nふたりを見失い、駅に着いたときには、\n夜行バスの尾灯が、角を曲がっていた。
@5 station_front night | ore surprised | close
gal> バス乗りそこねた　[カノジョ]足はやすぎ　いまふたりでラーメン　財布もってきて [shake 3 0.3]
@7 station_front night | dim | ore worried phone
[thread-list] [phone-open]
@8 station_front night | dim | ore sad phone | close
あれが、別れになったのか。\n深呼吸をして、開く。
[thread gal]
@9 station_front night | dim | ore doubt phone | close
[tap]
@10 station_front night | dim | ore neutral phone | face
……ラーメン。
@11 station_front night | dim | ore wry phone
捕まって、怒られて、どこをどう通れば\nラーメンに着くのか。推理はやめた。\n行って、聞けばいい。
@12 station_front night | dim | ore tender phone | close
その上の「会って話そう」に、\n小さな二文字がついていた。\n既読。\nこんなにいい言葉だったか。
@13 station_front night | ore laugh phone left | drunk smile right back
駅前のまんなかで、ひとりで笑った。\n通りすがりの酔っぱらいが、\n若いってのは罪だねえ、と言った。
@14 station_front night | ore smile walk handmade | wide
[thread-list] [phone-close] [hide-bar]
@15 sky night
[music 29 fade] [fade]
-> 1207
