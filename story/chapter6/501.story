@1 station_front day
[loading]
[wait 0.5] [music 15]
[tap]
[fade]
@2 | crowd | wide
[tap]
@3 | crowd | ore doubt
十時の駅前。変装した[ギャル]を探す。\nあの髪を隠すなら、かなり大がかりなはずだ。
@4 | passerby lady far-right back | cane_elder bow right x=10 scale=0.92 | ore doubt chin left | wide
買い物帰りの奥さん。ちがう。\nつえのおじいさん。……まさか。\n会釈されたので、ちがう。
[fade]
@5 | clerk neutral gift tissues
ティッシュ配りは、どこにでもいる\nあの店員さんだった。[ギャル]ではない。\nじろじろ見ていたら、ふたつくれた。
[fade]
@6 | gal date away distant x=170 | ore neutral phone left
時計の下に、やたらと目立つ人がいる。\n黒い上着に白いスカート。みんなふり返る。\nあれだけは、ないな。
@7 | ore closed crossed | close
俺は柱にもたれて、気配を消した。\n消すほどの気配もないので、\nこれは、すぐにできた。
@8 | gal date angry fists | close tilt | focus
gal: なんで素通りすんの！！ [music off fade]
@9 | ore shock | close tilt-left
ore: うわあっ！　耳が！ [shake 3 0.3]
@10 sparkle | gal date pout hip | wide
[wait 0.5]
ore: ……[ギャル]？\n変装は？　ふだんの三倍、光ってるけど。 [music 8 fade]
gal: これが変装だし。\n休日にデートしてる、浮かれた女の。
@11 station_front day | gal date smirk left | ore doubt right
ore: 俺には、目立つなって言ったよな。
@12 | gal date grin point
gal: 男がひとりで電柱にいたら、通報じゃん。\nカップルなら、どこに立ってても景色。\nで、みんなウチを見るから、あんたは消える。
@13 | gal date shy scratch | close
gal: だから、きょうだけ彼氏役ね。\n……五時起きで巻いたんだから、\nなんか言うこと、あるっしょ。
@14 | gal date neutral left | ore smile right
ore: 理にかなってる。\nすごいな、そこまで考えて。
@15 | gal date sigh
gal: ……うん。そういうやつだった。\nあ、フードはやめな。かぶると犯人。
@16 | gal date smile | close
ゆうべの顔は、どこにもなかった。\n目の下だけ、いつもより念入りに塗ってある。
@17 | gal date wink peace
gal: あの子が動くの、どうせ午後だから。\n勘ね、勘。\nまずは公園で、作戦会議！
@18 | gal date away | wide
言うなり、歩きだした。\n[カノジョ]の家とは、きれいに反対の方角へ。 [effect SE_WALK_W]
@19 | ore fluster wave
ore: ちょっと、その勘の根拠は！？\n彼氏役を置いていくなよ！
@20 street day | ore run | wide | speed
あわてて追いかける。\nかかとの高い靴なのに、やけに速い。 [effect SE_DASH0]
@21 | gal date laugh walk left | ore wry walk right | wide
人生でいちばん重いはずの一日は、\nこうして、遠足みたいに始まった。
@22 sky day | petals ginkgo
[music off fade] [fade]
-> 502
